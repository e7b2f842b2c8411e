/*
 * Holds what treasure events share: a board of cells, boxes earned by points, a ranking and a
 * countdown. What differs between events comes from face_ (layout, cell count, message ids,
 * texts), event() (the data and requests) and showStage(). After construction build() has to run
 * before the widgets are used; from then on a timer checks each second whether play has stopped or
 * the event has ended. Taps send requests through event(), and the handlers of the answers close
 * the wait box and redraw the part concerned.
 */
#include "Game/events/view/treasure/TreasureWindow.h"

#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/events/view/allEvents/Zan_LayerAllEvent.h"
#include "Game/player/Vey_CommandActivaty.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_LayerCommand.h"
#include "Game/rewards/view/Vey_Layermultiboxshow.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/rewards/view/Zan_LayerRewardOne.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/MessageBoxes.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/ui/view/placement.h"
#include "engine/actions/Actions.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace {

namespace act = engine::actions;

constexpr float flightSeconds = 0.5f;
constexpr int skippedBoxZOrder = 20;

// Result 1 is success and is handled before this table is consulted.
constexpr ResultText boxFailures[] = {
    {2, "活动未开启"},
    {3, "不满足打开下一个箱子的条件"},
};

std::string boxFrame(int number, std::string_view state) {
    return format("pic_tre_box_%d_%s.png", number, state);
}

}  // namespace

TreasureWindow::TreasureWindow(const TreasureFace& face) : face_(face) {
    listen<TreasureRankReward>(face_.rankRewardId, [this](const TreasureRankReward& reply) {
        Zan_Message::removeALLMessage();
        if (reply.result != 1) return Zan_Message::showResult(face_.rankRewardFailures, reply.result);
        event().getRankReward().showReward();
        dirty();
    });
}

// The layout provides the holders, the loop fills cells_, and just then can the cells be drawn.
// Cells are pushed in index order, so a cell's place in cells_, its tag and its holder share one
// number.
void TreasureWindow::build() {
    loadLayout(face_.layout);
    for (int index = 0; index < face_.cellCount; ++index) {
        const auto box = make<CPropBox>();
        holders_[index]->setVisible(true);
        addCentered(*holders_[index], box);
        box->setTag(index);
        cells_.push_back(box);
    }
    drawAllCells(false);
    timers().every("countdown", 1, [this] { showCountdown(); });
    // Called once by hand, so that the time is on show without waiting for the timer's first tick.
    showCountdown();
}

void TreasureWindow::bind(LayoutBinder& layout) {
    // The layout's names count from 1 and the array from 0: NodeItem1 is holders_[0]. Just the
    // cells this event uses are asked for.
    for (int index = 0; index < face_.cellCount; ++index)
        layout.member(format("NodeItem%d", index + 1), holders_[index]);
    layout.members("Box{}", boxes_);
    layout.members("text{}", thresholds_);
    layout.members("StepPoint{}", stepPoints_);
    layout.member("LastTime", lastTime_);
    layout.member("LastTime2", lastTime2_);
    layout.member("stopTime", stopTime_);
    layout.member("currentRank", currentRank_);
    layout.member("SearchValue", searchValue_);
    layout.member("free_times", freeTimes_);
    layout.member("refresh_needCoin", refreshPrice_);
    layout.member("oneTime_needGold", onePrice_);
    layout.member("FreeNode", freeNode_);
    layout.member("ExpendNode", expendNode_);
    layout.member("RefreshNode", refreshNode_);
    layout.member("HonoreeNode", honoreeNode_);
    layout.member("ProgressBar", progress_);
    layout.buttons("onTreasureBox{}Clicked", static_cast<int>(boxCount), &TreasureWindow::onBoxTapped);
    layout.button("onRankBarClicked", &TreasureWindow::onRankBarClicked);
    layout.button("onGetRewardClicked", &TreasureWindow::onRankRewardClicked);
}

// A page of the all-events screen opens its pop-ups over the whole screen.
Zan_LayerWindow& TreasureWindow::host() {
    // Without a main scene or a layer on it, the window itself serves as the host.
    const MainSceneLayer* main = MainSceneLayer::running();
    Zan_LayerWindow* shown = main ? main->getSubLayer() : nullptr;
    return shown ? *shown : *this;
}

// The board.

CPropBox* TreasureWindow::cell(int index) const {
    // An index outside the board gives null, so callers can pass on a position from the server
    // after taking 1 off: position 0 becomes -1 and finds no cell.
    return index >= 0 && index < static_cast<int>(cells_.size()) ? cells_[static_cast<size_t>(index)].get()
                                                                 : nullptr;
}

void TreasureWindow::drawCell(int index, bool blink) {
    CPropBox* box = cell(index);
    // Card positions count from 1, cells from 0. A position without a card is drawn with a default
    // card, which replaces whatever the cell showed before.
    const p_treaHouse_card* card = event().queryCardByPos(index + 1);
    if (!box) return;
    box->setCard(card ? *card : p_treaHouse_card{});
    box->visableBlink(blink);
}

void TreasureWindow::drawAllCells(bool blink) {
    for (int index = 0; index < face_.cellCount; ++index) drawCell(index, blink);
}

void TreasureWindow::showLabels() {
    // Rank 0 stands for a player who is not on the list.
    const p_treaHouse_ranker& self = event().querySelfRankInfo();
    currentRank_->setText(self.rank == 0 ? std::string("未入榜") : format("%d", self.rank));
    searchValue_->setText(shown::count(event().getMark()));
}

// The countdown runs to the stop of play, then to the end of the event.

void TreasureWindow::showCountdown() {
    const uint32_t now = serverTime();
    const TreasureEvent& game = event();
    // Before the list has come the event has no end yet.
    if (game.getEndTime() != 0 && now >= game.getEndTime()) return onEventOver();
    // With a stop at 1000 and an end at 1600, time 900 shows the first label with 100 seconds
    // left. Time 1000 already shows the second, with 600 seconds left to the end, and time 1600
    // leads to onEventOver.
    const bool playing = now < game.getStopTime();
    lastTime_->setVisible(playing);
    lastTime2_->setVisible(!playing);
    // Widened to 64 bits before the subtraction: an end of 0, as before the list has come, gives a
    // negative number and not a huge unsigned one.
    const int64_t left = int64_t{playing ? game.getStopTime() : game.getEndTime()} - now;
    stopTime_->setText(NSGameHelper::formatTimeStringDDHMS(left));
    // Runs at each tick, so the stage follows the clock without a message from the server.
    showStage();
}

// The event's window gives its place to the activities' own.
void TreasureWindow::onEventOver() {
    // Cancelled first, so that no further tick repeats the message and the jump. The removal comes
    // last, because it may release the window.
    timers().cancel("countdown");
    Zan_Message::showMessage("活动已结束");
    showActivityHub();
    removeFromParent();
}

// The base boxes: those reached show whether they are opened, and the bar how far the next one is.

void TreasureWindow::updateProgressNodes() {
    const int reached = event().getBoxesReached();
    const BoxThresholds thresholds = event().getThresholds();
    for (size_t index = 0; index < boxCount; ++index) {
        const int number = static_cast<int>(index) + 1;
        // With 2 boxes reached, boxes 1 and 2 are "open" or "ready" depending on whether they were
        // opened, and the later ones are "close". Being reached is tested first.
        const std::string_view state = number > reached              ? "close"
                                       : event().isBoxOpened(number) ? "open"
                                                                     : "ready";
        NSGameHelper::setMenuItemImage4AllState(boxes_[index], boxFrame(number, state));
        thresholds_[index]->setText(shown::count(thresholds[index]));
    }
    progress_->setPercentage(baseBoxPercent(reached, event().getMark(), thresholds));
}

void TreasureWindow::onBoxTapped(int index) {
    // The answer handled in onBoxOpened brings a result but no box number, so the tapped index is
    // kept for it.
    boxIndexLastGet_ = index;
    // Requests and states use the number from 1, reward data the index from 0: the third box is
    // number 3 and index 2.
    const int number = index + 1;
    if (event().isBoxOpened(number)) return Zan_Message::showMessage("奖励已领取");
    if (event().getBoxesReached() >= number) {
        Zan_Message::showWait();
        return event().askOpenBaseBox(static_cast<uint8_t>(number));
    }
    // A box not yet reached shows what it holds, under a title of its own. Without reward data
    // nothing opens.
    const Zan_RewardData* reward = event().getRewardDataByIndex(index);
    const RewardValues rewards = reward ? reward->convert2TemplateValueArray() : RewardValues{};
    if (!rewards.empty())
        host().pushLayer(Zan_LayerRewardMore::createRewardBox(rewards, getText(face_.unreachedBoxTitleId)),
                         Push::onTop);
}

void TreasureWindow::onBoxOpened(uint8_t result) {
    Zan_Message::removeALLMessage();
    if (result != 1) return Zan_Message::showResult(boxFailures, result);
    const Zan_RewardData* reward = event().getRewardDataByIndex(boxIndexLastGet_);
    const RewardValues rewards = reward ? reward->convert2TemplateValueArray() : RewardValues{};
    // A single reward gets its own pop-up just for events whose face asks for it; otherwise it
    // goes into the list pop-up like several would.
    if (rewards.size() == 1 && face_.singleBoxRewardAlone) {
        const auto popUp = make<Zan_LayerRewardOne>(rewards.front());
        popUp->scalePrize(0.7f);
        Zan_RewardData::pushRewardLayer(*popUp);
    } else if (!rewards.empty()) {
        Zan_RewardData::pushRewardLayer(*make<Zan_LayerRewardMore>(rewards));
    }
    // Also runs when there was no reward to show, so the box's picture follows its new state.
    updateProgressNodes();
}

// The top list and its reward.

void TreasureWindow::onRankBarClicked() {
    // The listener lives just from the tap to the answer. A ranking that arrives at another time
    // therefore does not open the list unasked.
    listen<TreasureRanking>(face_.rankingId, [this](const TreasureRanking& reply) {
        rankingAsked_.end();
        Zan_Message::removeALLMessage();
        stopListening(face_.rankingId);
        // A failed answer closes the wait and shows neither list nor message.
        if (reply.result != 1) return;
        showLabels();
        showStage();
        host().pushLayer(make<Zan_LayerKingHouseRankList>(face_.rankSource), Push::onTop);
    });
    // If the wait is given up, the listener goes with it, and a late answer opens nothing.
    rankingAsked_.onLetGo([this] { stopListening(face_.rankingId); });
    rankingAsked_.await(Zan_Message::usualWaitSeconds);
    event().askRanking();
}

void TreasureWindow::onRankRewardClicked() {
    // Closed by the listener set up in the constructor, whether the reward is granted or refused.
    Zan_Message::showWait();
    event().askRankReward();
}

// The texts for a failure come from the caller. On success the whole board is drawn again with the
// blink.
void TreasureWindow::onRefreshed(uint8_t result, ResultTexts failures) {
    Zan_Message::removeALLMessage();
    if (result != 1) return Zan_Message::showResult(failures, result);
    drawAllCells(true);
}

// The shows.

void TreasureWindow::coverWithShield(const Node* hole) {
    // The tag allows one shield at a time: a second call leaves the first in place, with the hole
    // it was given. removeShield finds it by the same tag.
    if (getChildByTag(shieldTag)) return;
    const auto shield = make<DisableTouchLayer>();
    // The hole is handed over in world coordinates and marks the area that still takes touches.
    // Without one, the shield gets no such area.
    if (hole) shield->setTouchablePosition(hole->getWorldBounds());
    addChild(shield, std::nullopt, shieldTag);
}

void TreasureWindow::removeShield() {
    removeChildByTag(shieldTag);
}

void TreasureWindow::flyToBag(const std::vector<p_treaHouse_card>& hits) {
    const auto* bar = engine::runningScene()->getChildByTag<Vey_LayerCommand>(Tag::commandBar);
    // Without the command bar or its bag entry there is no place to fly to. The loop still runs,
    // because the message about the next double reward does not need one.
    const std::optional<Point> bag = bar ? bar->getEntryWorldCentre(FunctionType::bag) : std::nullopt;
    for (const p_treaHouse_card& hit : hits) {
        if (hit.type == p_treaHouse_card::Type::lampBurst) continue;
        if (hit.type == p_treaHouse_card::Type::nextDouble) {
            Zan_Message::showMessage("下次您将获得双倍奖励");
            continue;
        }
        CPropBox* box = cell(hit.pos - 1);
        if (!box || !bag) continue;
        // Copies fly, so the cell keeps its own sprites and can be redrawn meanwhile.
        const auto [face, rim] = box->copyPropSprite();
        if (!face) continue;
        // Carries picture and rim together, so that one move and one scale serve both.
        const auto flight = make<Node>();
        flight->addChild(face);
        flight->addChild(rim);
        flight->setPosition(toLocal(box->getWorldBounds().center()));
        // Makes the copy as large as the cell looks on screen: a cell 120 wide that appears 90
        // wide gives 0.75. The lower bound of 1 avoids a division by zero for a cell without a
        // size.
        flight->setScale(box->getWorldBounds().size.width / std::max(1.f, box->getContentSize().width));
        addChild(flight, 10);
        // The move and the shrinking run side by side for half a second, then the node removes
        // itself, so nothing has to keep track of it.
        flight->runAction(act::sequence(
            act::spawn(act::moveTo(flightSeconds, toLocal(*bag)), act::scaleTo(flightSeconds, 0.3f)),
            act::hide(), act::removeSelf()));
    }
}

void TreasureWindow::showGains(const Zan_MessageDetails& rows) {
    Zan_MessageList::showMessageDetail(rows, findAncestor<Zan_LayerAllEvent>());
}

void TreasureWindow::showSkipped(const RewardValues& rewards) {
    if (rewards.empty()) return;
    // Added to the running scene and not to this window, so it is not removed along with it.
    engine::runningScene()->addChild(make<Vey_Layermultiboxshow>(rewards), skippedBoxZOrder);
}

void TreasureWindow::offerRecharge() {
    // The button's action captures nothing of this window, so the box can outlast it.
    const auto box = Zan_Message::createMessageBox(
        {.title = "提示", .text = "钻石不足，是否充值？", .ok = "充值", .cancel = "取消", .onOk = [] {
             Zan_RoleData::goCharge();
         }});
    engine::runningScene()->addChild(box, std::nullopt, rechargeBoxTag);
}
