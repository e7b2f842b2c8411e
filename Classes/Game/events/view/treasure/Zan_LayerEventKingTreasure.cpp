/*
 * Runs the light around the treasure board and pays out what it stops on. An explore registers the
 * window with the manager and sends the request; the queued results are then taken one at a time
 * by exploreOneTime, run by goStart and nextOne, paid by onOneRoundFinished and closed by
 * onBeginRefresh, which takes the next one until the queue is empty. busy_ covers that whole
 * chain, and passAll cuts it short. lastStop_ and the manager's multiplier carry over from one
 * result to the next.
 */
#include "Game/events/view/treasure/Zan_LayerEventKingTreasure.h"

#include "Common/text/Format.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Clock.h"
#include "engine/nodes/Label.h"

namespace {

constexpr float firstStepSeconds = 0.02f;
// Longer than the redraw delay below, so that the won cells already show their new prizes when the
// refresh makes them blink.
constexpr float refreshAfterSeconds = 2;
constexpr float cellRedrawSeconds = 0.5f;

constexpr ResultText exploreFailures[] = {{2, "活动未开启"}, {4, "不是活动时间"}};
constexpr ResultText refreshFailures[] = {{2, "活动未开启"}, {3, "金币不足"}, {4, "不是活动时间"}};
constexpr ResultText rankRewardFailures[] = {
    {2, "未到领奖时间"}, {3, "活动未开启"}, {4, "探宝值未到达领取条件"}, {5, "奖励已领取"}};

TreasureEvent& huntEvent() {
    return *Zan_KingTreasuresEventManager::getInstance();
}

constexpr TreasureFace huntFace{
    .layout = "ccbfiles/obj_event_treasure.ccbi",
    .cellCount = huntCells,
    .event = huntEvent,
    .rankSource = Zan_LayerKingHouseRankList::Source::kingTreasure,
    .rankingId = TreaHouseRankInfoReply::id,
    .rankRewardId = TreaHouseRankRewardResult::id,
    .unreachedBoxTitleId = "30000071",
    .rankRewardFailures = rankRewardFailures,
    .singleBoxRewardAlone = true,
};

// The multiplier is the one that held for this very prize, so rows of one list can differ in it.
Zan_MessageTitleWithDetail gainsRow(const MultipliedPrize& prize) {
    Zan_MessageTitleWithDetail row =
        Zan_KingTreasuresEventManager::getSampleInfo(prize.card, prize.multiplier);
    row.title = "恭喜训练师获得:";
    return row;
}

}  // namespace

Zan_KingTreasuresEventManager& Zan_LayerEventKingTreasure::hunt() {
    return *Zan_KingTreasuresEventManager::getInstance();
}

Zan_LayerEventKingTreasure::Zan_LayerEventKingTreasure() : TreasureWindow(huntFace) {
    listen<TreaHouseListReply>([this](const TreaHouseListReply&) {
        drawAllCells(false);
        showStage();
    });
    listen<TreaHouseExploreOneResult>([this](const auto& reply) { onExplored(reply); });
    listen<TreaHouseExploreTenResult>([this](const auto& reply) { onExplored(reply); });
    listen<TreaHouseRefreshResult>([this](const auto& reply) { onRefreshed(reply.result, refreshFailures); });
    listen<TreaHouseOpenBaseBoxResult>([this](const auto& reply) { onBoxOpened(reply.result); });
    onArrival({TreaHouseChangeState::id}, [this] { showStage(); });
    build();
    for (size_t index = 0; index < highlights_.size(); ++index) {
        CPropBox* box = cell(static_cast<int>(index));
        if (!box) continue;
        // Each cell gets its own overlay, placed beside it under the same parent and at the same
        // position. A missing cell or overlay leaves a null entry, which light passes over.
        highlights_[index] = loadResource("ccbfiles/efc_tubiao_03.ccbi");
        if (!highlights_[index]) continue;
        highlights_[index]->setPosition(box->getPosition());
        box->getParent()->addChild(highlights_[index], 1);
        highlights_[index]->setVisible(false);
    }
    light(0, true);
    showLabels();
    hunt().cs_treaHouse_get_baseBoxRewardInfo();
}

// What is left to play goes onto the board, so that the next window shows what the explores left there.
Zan_LayerEventKingTreasure::~Zan_LayerEventKingTreasure() {
    hunt().settleExplores();
}

void Zan_LayerEventKingTreasure::bind(LayoutBinder& layout) {
    TreasureWindow::bind(layout);
    layout.member("RankNode", rankNode_);
    layout.member("pass_node", passNode_);
    layout.member("explore_free", exploreFree_);
    layout.member("explore_one", exploreOne_);
    layout.member("explore_ten", exploreTen_);
    layout.member("reward_get", rewardGet_);
    layout.member("refresh_menu", refresh_);
    layout.member("SkipButton", skip_);
    layout.member("rank_bar", rankBar_);
    layout.member("tenTimes_needGold", tenPrice_);
    // The free button repeats the mode last chosen, one explore or ten.
    layout.button("onFreeTimesClicked", [this] { explore(tenMode_); });
    layout.button("onSearchOneTimeClicked", [this] { explore(false); });
    layout.button("onSearchTenTimesClicked", [this] { explore(true); });
    layout.button("onRefreshCliecked", [this] {
        if (busy_) return;
        Zan_Message::showWait();
        hunt().cs_treaHouse_refresh();
    });
    layout.button("onPassAnimationClick", [this] {
        if (busy_) passAll();
    });
}

// The buttons are enabled and disabled only from here, while showStage also runs every second and
// changes just visibility and texts.
void Zan_LayerEventKingTreasure::onResetWnd() {
    showStage();
    showLabels();
    updateProgressNodes();
    updateMenuItem();
}

void Zan_LayerEventKingTreasure::showStage() {
    const bool rewardStage = hunt().getRewardStage();
    // In the reward stage the ranking stays visible even during a run. Otherwise it gives way to
    // the pass button, and the free and paid groups exclude each other.
    rankNode_->setVisible(rewardStage || !busy_);
    honoreeNode_->setVisible(rewardStage);
    passNode_->setVisible(!rewardStage && busy_);
    refreshNode_->setVisible(!rewardStage && !busy_);
    const bool free = hunt().getFreeTimes() > 0;
    freeNode_->setVisible(!rewardStage && free && !busy_);
    expendNode_->setVisible(!rewardStage && !free && !busy_);
    refreshPrice_->setText(shown::count(hunt().getRefreshNeedCoin()));
    freeTimes_->setText(std::string("剩余免费次数:") + shown::count(hunt().getFreeTimes()));
    onePrice_->setText(shown::count(hunt().getOneTimeNeedGold()));
    tenPrice_->setText(shown::count(10 * hunt().getOneTimeNeedGold()));
}

void Zan_LayerEventKingTreasure::updateMenuItem() {
    for (Button* button : {exploreFree_.get(), exploreOne_.get(), exploreTen_.get(), refresh_.get()})
        button->setEnabled(!busy_);
    rankBar_->setEnabled(!busy_);
}

// Exploring.

void Zan_LayerEventKingTreasure::explore(bool ten) {
    tenMode_ = ten;
    // Has to precede the request: the manager queues results only for a window that waits, and
    // otherwise puts them straight on the board.
    hunt().awaitExplore(*this);
    if (ten) return hunt().cs_treaHouse_explore_ten();
    hunt().cs_treaHouse_explore_one();
}

// The manager has queued the results before this runs, or put them on the board when nobody waited.
void Zan_LayerEventKingTreasure::onExplored(const TreaHouseExploreResult& reply) {
    if (!hunt().isExploreWatched()) {
        // The results are on the board already. A running show is not drawn over, as it redraws
        // its own cells.
        if (!busy_) drawAllCells(false);
        return dirty();
    }
    Zan_Message::removeALLMessage();
    if (reply.result == 3) return offerRecharge();
    if (reply.result != 1) return Zan_Message::showResult(exploreFailures, reply.result);
    // If a run is still going this returns true at once, and onBeginRefresh takes the new results
    // from the queue later.
    busy_ = exploreOneTime();
    dirty();
}

bool Zan_LayerEventKingTreasure::exploreOneTime() {
    listShown_ = false;
    if (busy_) return true;
    currentCards_.clear();
    std::optional<std::vector<p_treaHouse_card>> hits = hunt().getFrontOneTimeExplore();
    // No value means that the queue is empty and the show ends. An empty list is a result without
    // hits, which is passed over for the next one below.
    if (!hits) {
        showLabels();
        return false;
    }
    currentCards_ = std::move(*hits);
    if (currentCards_.empty()) return exploreOneTime();
    hitIndex_ = 0;
    busy_ = true;
    goStart(currentCards_.front());
    showStage();
    return true;
}

void Zan_LayerEventKingTreasure::goStart(const p_treaHouse_card& hit) {
    // A position outside the board has no cell to run to, so the hit counts as reached and the
    // light does not move.
    if (hit.pos < 1 || hit.pos > huntCells) return onTurnStop();
    coverWithShield(skip_);
    stepsDone_ = 0;
    // From where the light rests, before the first cell on the first run, so that it stops on the target.
    litCell_ = lastStop_;
    const int target = hit.pos - 1;
    // The steps are counted from the old lastStop_, so it may take the new target only after this
    // line.
    stepsTotal_ = huntSteps(lastStop_, target, engine::randomInt(0, 1) == 1);
    lastStop_ = target;
    timers().once("step", firstStepSeconds, [this] { nextOne(); });
}

// Moves the light one cell and sets the timer for the next move. A chain of single timers is used
// because the delay changes from step to step.
void Zan_LayerEventKingTreasure::nextOne() {
    if (stepsDone_ >= stepsTotal_) return onTurnStop();
    const int previous = litCell_;
    // Wraps from the last cell to the first. A start at -1 gives cell 0, with no earlier cell to
    // put out.
    litCell_ = (litCell_ + 1) % huntCells;
    light(litCell_, true);
    if (previous >= 0 && !kept_[static_cast<size_t>(previous)]) light(previous, false);
    ++stepsDone_;
    timers().once("step", huntStepDelay(stepsDone_ - 1, stepsTotal_, fast_), [this] { nextOne(); });
}

void Zan_LayerEventKingTreasure::onTurnStop() {
    // With more results queued the shield stays up between rounds. For a further hit of this
    // result goStart puts it back.
    if (hunt().getSearchTentimesListSize() == 0) removeShield();
    if (currentCards_.size() <= 1) return onOneRoundFinished();
    if (hitIndex_ == 0) Zan_Message::showMessage("恭喜抽到三倍奖励！");
    if (hitIndex_ + 1 >= currentCards_.size()) return onOneRoundFinished();
    fast_ = true;
    // Cells reached within one result stay lit while the light runs on. With four hits the light
    // stops four times: the first three cells are kept here, and the fourth ends the round.
    if (lastStop_ >= 0) kept_.set(static_cast<size_t>(lastStop_));
    goStart(currentCards_[++hitIndex_]);
}

void Zan_LayerEventKingTreasure::onOneRoundFinished() {
    flyToBag(currentCards_);
    timers().once("refresh", refreshAfterSeconds, [this] { onBeginRefresh(); });
    // huntPrizes works on this local copy, and what it leaves there is written back below for the
    // next result.
    uint16_t multiplier = hunt().getMutiply();
    Zan_MessageDetails rows;
    for (const MultipliedPrize& prize : huntPrizes(currentCards_, multiplier)) {
        rows.push_back(gainsRow(prize));
        const int index = prize.card.pos - 1;
        // The name holds the cell's index, such as redraw4 for position 5, so that several won
        // cells each have their own timer.
        timers().once(format("redraw%d", index), cellRedrawSeconds,
                      [this, index] { drawCell(index, false); });
    }
    hunt().setMutiply(multiplier);
    if (rows.empty()) return;
    showGains(rows);
    listShown_ = true;
}

void Zan_LayerEventKingTreasure::onBeginRefresh() {
    for (const p_treaHouse_card& hit : currentCards_) drawCell(hit.pos - 1, true);
    currentCards_.clear();
    kept_.reset();
    fast_ = false;
    for (int index = 0; index < huntCells; ++index) light(index, index == lastStop_);
    // Must be false before the call, or exploreOneTime would return true at once and the show
    // would hang with nothing running.
    busy_ = false;
    busy_ = exploreOneTime();
    dirty();
}

// What is left of the current result and of the queue, at once: a single explore shows its gains list
// unless it was shown, ten explores their box.
void Zan_LayerEventKingTreasure::passAll() {
    timers().cancel("step");
    // A refresh left pending would call onBeginRefresh after the skip and could start a round on
    // its own.
    timers().cancel("refresh");
    removeShield();
    showLabels();
    uint16_t multiplier = hunt().getMutiply();
    RewardValues rewards;
    Zan_MessageDetails rows;
    // Books one result without the light: its rewards, its rows and its redrawn cells. lastStop_
    // moves to the last hit, so that the light rests where the full show would have ended.
    const auto take = [&](const std::vector<p_treaHouse_card>& hits) {
        for (const MultipliedPrize& prize : huntPrizes(hits, multiplier)) {
            if (const RewardTempleteValue reward = prize.reward(); reward.type != RewardKind::none)
                rewards.push_back(reward);
            rows.push_back(gainsRow(prize));
            drawCell(prize.card.pos - 1, false);
        }
        if (!hits.empty() && hits.back().pos >= 1) lastStop_ = hits.back().pos - 1;
    };
    // The result in play comes before the queue, because the multiplier passes from each result to
    // the following one.
    take(currentCards_);
    while (std::optional<std::vector<p_treaHouse_card>> hits = hunt().getFrontOneTimeExplore()) take(*hits);
    hunt().setMutiply(multiplier);
    currentCards_.clear();
    stepsDone_ = stepsTotal_ = std::max(lastStop_, 0);
    kept_.reset();
    busy_ = false;
    fast_ = false;
    dirty();
    for (int index = 0; index < huntCells; ++index) light(index, index == lastStop_);
    if (!tenMode_) {
        if (!listShown_) showGains(rows);
        return;
    }
    if (listShown_ && !rewards.empty()) rewards.erase(rewards.begin());
    showSkipped(rewards);
}

void Zan_LayerEventKingTreasure::light(int index, bool shown) {
    // Also takes -1, the resting place before the first run, and does nothing with it.
    if (index < 0 || index >= huntCells) return;
    if (Node* highlight = highlights_[static_cast<size_t>(index)].get()) highlight->setVisible(shown);
}
