/*
 * Plays the spins of the turn table: a tap starts the pointer and the ring and sends the request,
 * the reply stores the results, and the stop is worked out once the speed has fallen to nothing.
 * From there control runs through stepSpin, onTurnEnd and updateGainedPropBox, which starts the
 * next result or gives the window back. playIndex_ picks the result in play, and busy_ holds from
 * the tap until the last cells are refilled, unless a refusal or a skip ends it sooner. The
 * results stay in the manager, where a hit already shown is marked with kind none.
 */
#include "Game/events/view/treasure/Vey_LayerTurnTable.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/data/Vey_TurnTableManager.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/Vey_LayerFunctionRule.h"
#include "engine/actions/Actions.h"
#include "engine/controls/Button.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"

namespace {

namespace act = engine::actions;

constexpr int ruleType = 407;
// Speeds fall by 5 every tenth of a second, so 80 lasts 16 steps, about 1.6 seconds, and 100 lasts
// 20 steps, about 2 seconds. That is the time the reply has to come in before the wheel looks for
// its result.
constexpr int oneSpinSpeed = 80;
constexpr int tenSpinSpeed = 100;
constexpr int speedFall = 5;
constexpr float stepSeconds = 0.1f;
constexpr float stopSeconds = 2;
constexpr float cellRedrawSeconds = 0.5f;
constexpr size_t tenSpins = 10;

// Result 3 has no text here because onSpun answers it with the recharge offer.
constexpr ResultText spinFailures[] = {{2, "活动未开启"}, {4, "不是活动时间"}};
constexpr ResultText refreshFailures[] = {{2, TextId{"30000077"}}};
constexpr ResultText rankRewardFailures[] = {
    {2, "未到领奖时间"}, {3, "活动未开启"}, {4, "幸运值未到达领取条件"}, {5, "奖励已领取"}};

// Passed as a function, so that wheelFace can be a constant while the manager is looked up at each
// call.
TreasureEvent& wheelEvent() {
    return *Vey_TurnTableManager::getInstance();
}

// TreasureWindow keeps a reference to this, so it has to outlive every window made with it.
constexpr TreasureFace wheelFace{
    .layout = "ccbfiles/obj_event_swinggame.ccbi",
    .cellCount = wheelCells,
    .event = wheelEvent,
    .rankSource = Zan_LayerKingHouseRankList::Source::turnTable,
    .rankingId = LuckyRollRankInfoReply::id,
    .rankRewardId = LuckyRollRankRewardResult::id,
    .unreachedBoxTitleId = "30000072",
    .rankRewardFailures = rankRewardFailures,
    .singleBoxRewardAlone = false,
};

}  // namespace

Vey_TurnTableManager& Vey_LayerTurnTable::wheel() {
    return *Vey_TurnTableManager::getInstance();
}

Vey_LayerTurnTable::Vey_LayerTurnTable() : TreasureWindow(wheelFace) {
    listen<LuckyRollRefreshResult>([this](const auto& reply) { onRefreshed(reply.result, refreshFailures); });
    listen<LuckyRollExploreOneResult>([this](const auto& reply) { onSpun(reply); });
    listen<LuckyRollExploreTenResult>([this](const auto& reply) { onSpun(reply); });
    listen<LuckyRollOpenBaseBoxResult>([this](const auto& reply) { onBoxOpened(reply.result); });
    onArrival({LuckyRollChangeState::id}, [this] { updateUI(); });
    // Has to come before the lines below, which use the nodes that bind fills in. The base
    // constructor could not do this itself, as a virtual call there does not reach this class's
    // bind and showStage.
    build();
    // A position is a twelfth of a turn: position 3 stands at 90 degrees.
    ring_->setRotation(static_cast<float>(wheel().getRingPos() * 30));
    finger_->setRotation(static_cast<float>(wheel().getPointerPos() * 30));
    refreshPrice_->setText(shown::count(wheel().getRefreshNeedCoin()));
    onePrice_->setText(shown::count(wheel().getOneTimeNeedGold()));
    tenPrice_->setText(shown::count(10 * wheel().getOneTimeNeedGold()));
    updateUI();
}

void Vey_LayerTurnTable::bind(LayoutBinder& layout) {
    TreasureWindow::bind(layout);
    layout.member("NodeFinger", finger_);
    layout.member("NodeMutiple", ring_);
    layout.member("NodeAxis", axis_);
    layout.member("NodeSkip", skipNode_);
    layout.member("NodeTen", tenNode_);
    layout.member("explore_one", exploreOne_);
    layout.member("btnten", ten_);
    layout.member("skipbutton", skipButton_);
    layout.member("ten_needCoin", tenPrice_);
    layout.member("TenPriceNode", tenPriceNode_);
    layout.member("TenLockedNote", tenLockedNote_);
    // The button may be live while the last spin's cells still wait to be refilled, so the flag
    // decides, not the button's look.
    layout.button("onSearchClick", [this] {
        if (busy_) return;
        playIndex_ = 1;
        coverWithShield(nullptr);
        startSpin(oneSpinSpeed);
        wheel().cs_lucky_roll_explore_one();
    });
    layout.button("onSearchTenCliecked", [this] {
        if (busy_) return;
        playIndex_ = tenSpins;
        // The skip button stays touchable through the shield, though its node is shown only when
        // more than one result has arrived.
        coverWithShield(skipButton_);
        startSpin(tenSpinSpeed);
        wheel().cs_lucky_roll_explore_ten();
    });
    layout.button("onSkipCliecked", [this] { skip(true); });
    layout.button("onRefreshCliecked", [] { wheel().cs_lucky_roll_refresh(); });
    layout.button("onRuleClicked", [] { showFunctionRule(ruleType); });
}

void Vey_LayerTurnTable::updateUI() {
    const bool free = wheel().getFreeTimes() > 0;
    ten_->setEnabled(!free);
    // Ten spins wait for the free ones to be used; the button says so rather than greying in silence.
    tenPriceNode_->setVisible(!free);
    tenLockedNote_->setVisible(free);
    freeNode_->setVisible(free);
    expendNode_->setVisible(!free);
    showLabels();
    // Has to follow showLabels, which writes the place into the same label.
    if (!wheel().isInRankList()) currentRank_->setText("未入榜");
    const bool rewardStage = wheel().getRewardStage();
    exploreOne_->setEnabled(!rewardStage && !busy_);
    honoreeNode_->setVisible(rewardStage);
    refreshNode_->setVisible(!rewardStage);
    freeTimes_->setText(format(getText("30000052"), wheel().getFreeTimes()));
    updateProgressNodes();
}

// Spinning: both turn fast, and slow down to nothing before the stop.

void Vey_LayerTurnTable::startSpin(int speed) {
    // Used for the first spin and again for each further result of a ten-fold one. It sends
    // nothing, so the callers that need a reply make the request themselves.
    exploreOne_->setEnabled(false);
    busy_ = true;
    speed_ = speed;
    timers().everyFrame("spin", [this](float seconds) {
        // Speed 80 gives 8 turns a second, or 2880 degrees, scaled by the frame's length so that
        // the frame rate does not change the pace.
        const float degrees = 360 * static_cast<float>(speed_) / 10 * seconds;
        finger_->setRotation(finger_->getRotation() + degrees);
        ring_->setRotation(ring_->getRotation() + degrees);
    });
    timers().every("step", stepSeconds, [this] { stepSpin(); });
}

// Takes the reply while the wheel is still turning. It does not stop the wheel on success:
// stepSpin finds the stored results when the speed reaches zero.
void Vey_LayerTurnTable::onSpun(const LuckyRollSpins& reply) {
    Zan_Message::removeALLMessage();
    updateUI();
    if (reply.result == 3) {
        skip(false);
        return offerRecharge();
    }
    if (reply.result != 1) {
        // A refusal stops the wheel where it is.
        stopSpinning();
        removeShield();
        busy_ = false;
        updateUI();
        return Zan_Message::showResult(spinFailures, reply.result);
    }
    wheel().acceptSpins(reply);
    // Fewer results than spins play what came.
    playIndex_ = std::min(playIndex_, wheel().getResults().size());
    if (playIndex_ > 1) {
        tenNode_->setVisible(false);
        skipNode_->setVisible(true);
    }
    updateUI();
}

// Runs every tenth of a second. While there is speed left it only lowers it; at zero it swaps the
// free turning for a timed turn onto the prize cell.
void Vey_LayerTurnTable::stepSpin() {
    speed_ = std::max(0, speed_ - speedFall);
    if (speed_ > 0) return;
    timers().cancel("step");
    timers().cancel("spin");
    auto& results = wheel().getResults();
    // Nothing to stop on: no results, an index outside them, or a result without hits, whose
    // front() must not be read. The window is freed instead of waiting on.
    if (playIndex_ == 0 || playIndex_ > results.size() || results[playIndex_ - 1].hits.empty()) {
        stopSpinning();
        removeShield();
        busy_ = false;
        return updateUI();
    }
    const p_lucky_roll_card_oneTime& result = results[playIndex_ - 1];
    // The first hit alone decides where the pointer stops, even if the result has more.
    const int cell = result.hits.front().pos;
    // A multiplier that the ring lacks leaves the ring where it stopped.
    const std::vector<int> steps = ringStepsOf(result.multiplier);
    if (!steps.empty()) {
        // The multiplier may stand at several places on the ring, and one of them is drawn at
        // random. The list is not empty here, so the upper bound is at least 0.
        const int step = steps[static_cast<size_t>(engine::randomInt(0, static_cast<int>(steps.size()) - 1))];
        ring_->runAction(
            act::easeOut(act::rotateBy(stopSeconds, -ringTurn(ring_->getRotation(), cell, step))));
    }
    // Ring and pointer both take 2 seconds, but only the pointer carries the call to onTurnEnd, as
    // the ring may have no turn to make.
    finger_->runAction(
        act::sequence(act::easeOut(act::rotateBy(stopSeconds, pointerTurn(finger_->getRotation(), cell))),
                      act::call([this] { onTurnEnd(); })));
}

// The spin's wait box went with its answer: a box on show now is another's.
void Vey_LayerTurnTable::onTurnEnd() {
    auto& results = wheel().getResults();
    exploreOne_->setEnabled(!wheel().getRewardStage());
    if (playIndex_ == 0 || playIndex_ > results.size()) {
        Zan_Message::showMessage(getText("30000050"));
        busy_ = false;
        return removeShield();
    }
    p_lucky_roll_card_oneTime& result = results[playIndex_ - 1];
    // Copied before the loop below sets the kinds to none, so that the flight still sees the real
    // prizes.
    std::vector<p_treaHouse_card> hits(result.hits.begin(), result.hits.end());
    flyToBag(hits);
    Zan_MessageDetails rows;
    for (LuckyRollCard& hit : result.hits) {
        if (hit.kind == p_treaHouse_card::Kind::none) continue;
        Zan_MessageTitleWithDetail row = Zan_KingTreasuresEventManager::getSampleInfo(hit, result.multiplier);
        row.title = getText("30000051");
        rows.push_back(std::move(row));
        // Shown: a skip leaves it out.
        hit.kind = p_treaHouse_card::Kind::none;
    }
    // The cells keep the won prizes for half a second, then the refills replace them and the next
    // result starts.
    timers().once("gained", cellRedrawSeconds, [this] { updateGainedPropBox(); });
    showGains(rows);
    // During a ten-fold spin the shield stays up until result 1, the last to play, has been shown.
    if (playIndex_ == 1) removeShield();
}

void Vey_LayerTurnTable::updateGainedPropBox() {
    const auto& results = wheel().getResults();
    if (playIndex_ >= 1 && playIndex_ <= results.size()) {
        const p_lucky_roll_card_oneTime& result = results[playIndex_ - 1];
        for (const LuckyRollCard& hit : result.hits) {
            // A refill belongs to a hit by its position, which stays valid after the hit's kind
            // was cleared. Positions count from 1 and cells from 0, so position 5 is cell 4.
            const auto refill = std::ranges::find(result.refills, hit.pos, &LuckyRollCard::pos);
            CPropBox* box = cell(hit.pos - 1);
            if (!box) continue;
            if (refill != result.refills.end()) box->setCard(*refill);
            box->visableBlink(true);
        }
    }
    if (playIndex_ > 1) {
        // Goes from result 10 to result 9 without a new request, since the results are already
        // here.
        --playIndex_;
        startSpin(oneSpinSpeed);
        return;
    }
    tenNode_->setVisible(true);
    skipNode_->setVisible(false);
    busy_ = false;
    updateUI();
}

// Every prize not shown yet, in one box.
void Vey_LayerTurnTable::skip(bool byButton) {
    timers().cancel("step");
    timers().cancel("spin");
    // Left running, this timer would call updateGainedPropBox after the skip and change the window
    // again. stopSpinning does not cancel it.
    timers().cancel("gained");
    playIndex_ = 1;
    skipNode_->setVisible(false);
    tenNode_->setVisible(true);
    stopSpinning();
    finger_->setRotation(0);
    ring_->setRotation(0);
    RewardValues rewards;
    for (const p_lucky_roll_card_oneTime& result : wheel().getResults()) {
        for (const LuckyRollCard& hit : result.hits) {
            if (hit.kind == p_treaHouse_card::Kind::none) continue;
            if (RewardTempleteValue reward = MultipliedPrize{hit, result.multiplier}.reward();
                reward.type != RewardKind::none)
                rewards.push_back(reward);
        }
    }
    if (byButton) drawAllCells(true);
    showSkipped(rewards);
    // Cleared after the summing up, so that neither a later step nor a second skip finds these
    // results again.
    wheel().getResults().clear();
    removeShield();
    busy_ = false;
    updateUI();
}

// Leaves both nodes at the angle they have. Stopping the pointer's actions also drops the pending
// call to onTurnEnd, so the caller has to reset busy_ and the shield.
void Vey_LayerTurnTable::stopSpinning() {
    timers().cancel("spin");
    timers().cancel("step");
    finger_->stopAllActions();
    ring_->stopAllActions();
}
