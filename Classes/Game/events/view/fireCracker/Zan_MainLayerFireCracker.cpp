/*
 * Drives the fire cracker page from the event manager, which holds the prices, counts and times
 * that the page copies into its labels. The constructor loads the layout, hooks up the replies,
 * starts a one-second tick and asks to open the event; the open reply then redraws everything.
 * Buttons send requests, and their results return through the listeners. The tick moves the page
 * from the set-off phase to the reward phase and finally to the closed state, where it hands over
 * to the all-events screen.
 */
#include "Game/events/view/fireCracker/Zan_MainLayerFireCracker.h"

#include "Common/text/Format.h"
#include "Game/events/Zan_FireCrackerManager.h"
#include "Game/events/data/FireCrackerRules.h"
#include "Game/events/data/showAllEvents.h"
#include "Game/events/view/allEvents/Zan_LayerAllEvent.h"
#include "Game/events/view/fireCracker/Zan_LayerBlessTenTimes.h"
#include "Game/events/view/treasure/Zan_NodeKingHouseRankUint.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/PopUpHost.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"

namespace {

// Code 1 is success and code 3 is caught in onSetOff before this table is consulted, so neither
// has a text here.
constexpr ResultText setOffFailures[] = {{2, "失败，不在活动时间内哦"}, {4, "失败，未知原因"}};
constexpr ResultText claimFailures[] = {{2, "失败，不在活动时间内"},
                                        {3, "失败，不在领奖排行榜内"},
                                        {4, "失败，已经领取了奖励"},
                                        {5, "失败，未知原因"}};

// The manager must exist when this is called. The destructor asks for the pointer itself, so that
// it can skip the close request when there is none.
Zan_FireCrackerManager& manager() {
    return *Zan_FireCrackerManager::getInstance();
}

}  // namespace

Zan_MainLayerFireCracker::Zan_MainLayerFireCracker() {
    loadLayout("ccbfiles/obj_event_fire1.ccbi");
    // Has to follow loadLayout, because each mark pairs the open and close nodes that the layout
    // binds: marks_[0] switches opens_[0] and closes_[0].
    for (size_t n = 0; n < tiers; ++n) marks_[n] = CStatusButton(opens_[n], closes_[n]);
    redrawOn({FireCrackerOpenReply::id});
    // The push carries the price that the town's count has lowered, which the next set-off pays.
    onArrival({FireCrackerPrice::id}, [this] {
        updateDiscount();
        updateSetoffNumber();
        updatePrice();
    });
    listen<FireCrackerSetOffResult>([this](const auto& reply) { onSetOff(reply); });
    listen<FireCrackerGetRewardResult>([this](const auto& reply) { onRewardClaimed(reply); });
    // updateTime cancels the timer by this name once the event is over.
    timers().every("time", 1, [this] { updateTime(); });
    // Sent last, when the listeners for its reply are already in place.
    manager().cs_firecracker_open();
}

// No reply comes, so no wait box either.
Zan_MainLayerFireCracker::~Zan_MainLayerFireCracker() {
    if (Zan_FireCrackerManager* event = Zan_FireCrackerManager::getInstance()) event->cs_firecracker_close();
}

void Zan_MainLayerFireCracker::bind(LayoutBinder& layout) {
    layout.member("label_server_setoff_times", serverTimes_);
    layout.member("self_setoff_times", selfTimes_);
    layout.member("label_current_price", currentPrice_);
    layout.member("label_original_price", originalPrice_);
    layout.member("label_time_left", timeLeft_);
    layout.member("time_desc", timeDesc_);
    layout.member("return_gold", returnGold_);
    layout.member("sprite_firecracker", firecracker_);
    layout.member("price_underline", underline_);
    layout.member("progress_bar", bar_);
    layout.member("node_current_price", currentPriceNode_);
    layout.member("node_original_price", originalPriceNode_);
    layout.member("node_get_reward", getRewardNode_);
    layout.member("price_cost_node", priceCostNode_);
    layout.member("ger_reward_btn", getReward_);
    layout.members("open{}", opens_);
    layout.members("close{}", closes_);
    layout.members("discount_{}", discountLabels_);
    layout.members("count_{}", countLabels_);
    layout.button("onSetOffClicked", [] { manager().cs_firecracker_setoff(SetOffKind::once); });
    layout.button("onSetOffTenTimesClicked", [] { manager().cs_firecracker_setoff(SetOffKind::tenTimes); });
    // The listener is added on the press and dropped at the first reply, so one reply opens one
    // dialog. The dialog is built only then because its constructor reads the rank list from the
    // manager.
    layout.button("onRankbarClick", [this] {
        listen<FireCrackerRankReply>([this](const FireCrackerRankReply&) {
            stopListening(FireCrackerRankReply::id);
            openDialog(make<Zan_LayerFireCrackerRank>());
        });
        manager().cs_firecracker_rank();
    });
    layout.button("onRuleViewClick", [this] { openDialog(make<Zan_LayerFireCrackerRuleDetail>()); });
    layout.button("onGetRewardClicked", [] { manager().cs_firecracker_get_reward(); });
}

// Attaches the dialog to the enclosing all-events screen, or to this page when there is none.
// Clearing the tag first keeps at most one dialog there: opening the rules while the rank list is
// shown swaps the two.
void Zan_MainLayerFireCracker::openDialog(const Ref<Zan_LayerWindow>& dialog) {
    Node* screen = findAncestor<Zan_LayerAllEvent>();
    if (!screen) screen = this;
    screen->removeChildByTag(dialogTag);
    screen->addChild(dialog, 10, dialogTag);
    tellHostOfPopUp(*dialog);
}

// The claim button needs both the right to a reward and a reward not yet taken. updateTime comes
// last because on a closed event it leaves through showAllEvents, and nothing here touches the
// page after that.
void Zan_MainLayerFireCracker::onResetWnd() {
    const bool claimable = manager().getCouldGetReward() && !manager().getHasGotReward();
    getReward_->setVisible(claimable);
    getReward_->setEnabled(claimable);
    updateSetoffNumber();
    updatePrice();
    updateDiscount();
    updateTime();
}

// The set-offs until the reward time, the claims until the close; then the page goes.
void Zan_MainLayerFireCracker::updateTime() {
    const int64_t now = serverTime();
    // A close time of 0 counts as not set, so then only the manager's flag can close the page. The
    // end itself is already closed: with a close time of 1000, the page closes at 1000, not at
    // 1001.
    if (manager().getIsClose() || (manager().getCloseTime() != 0 && now >= manager().getCloseTime())) {
        timeDesc_->setText("活动已结束，敬请关注最新活动公告");
        timeLeft_->setVisible(false);
        getRewardNode_->setVisible(false);
        firecracker_->setVisible(false);
        // Stops the tick before handing over, so the closing is not repeated every second.
        timers().cancel("time");
        manager().setIsOpen(false);
        return showAllEvents(rebuiltEventsSubLayer);
    }
    timeLeft_->setVisible(true);
    int64_t left = 0;
    if (manager().getIsRewardTime()) {
        priceCostNode_->setVisible(false);
        firecracker_->setVisible(false);
        getRewardNode_->setVisible(true);
        timeDesc_->setText("距离领奖结束时间还有");
        left = int64_t{manager().getCloseTime()} - now;
    } else {
        left = int64_t{manager().getRewardTime()} - now;
        firecracker_->setVisible(true);
        getRewardNode_->setVisible(false);
        // Running out does not switch the phase here. The open request is sent again, and this
        // branch stays in use until the manager reports the reward time. With a reward time of
        // 500, nothing is sent at 499 (one second left), and the request goes out at 500.
        if (left < 1 && manager().getRewardTime() != 0) manager().cs_firecracker_open();
    }
    // A negative rest is not drawn; the label keeps its last text.
    if (left >= 0) timeLeft_->setText(NSGameHelper::formatTimeStringDDHMS(left));
}

void Zan_MainLayerFireCracker::updateSetoffNumber() {
    serverTimes_->setText(shown::count(manager().getServerSetoffNumber()));
    selfTimes_->setText(shown::count(manager().getSetOffNumber()));
    returnGold_->setText(shown::count(manager().getReturnGold()));
    const int reached = manager().getNowDiscount();
    for (size_t n = 0; n < tiers; ++n) {
        // The manager's value is the index of the highest tier reached: 1 opens tiers 0 and 1 and
        // closes tier 2, and a negative value opens none. The cast keeps the comparison signed,
        // since -1 turned into size_t would open all of them.
        if (static_cast<int>(n) <= reached) {
            marks_[n].open();
        } else {
            marks_[n].close();
        }
    }
    // The share is a fraction and the bar takes percent, so 0.5 fills half of it.
    bar_->setPercentage(100 *
                        fireCrackerBarShare(manager().getDiscountList(), manager().getServerSetoffNumber()));
}

// Equal prices show the original alone, without the line. With 100 marked and 80 current, both
// prices and the line appear. The current label may keep an old text while its node is hidden.
void Zan_MainLayerFireCracker::updatePrice() {
    priceCostNode_->setVisible(!manager().getIsRewardTime());
    const int marked = manager().getMarkedPrice();
    const int current = manager().getCurrentTradedPrice();
    const bool discounted = marked != current;
    originalPriceNode_->setVisible(true);
    currentPriceNode_->setVisible(discounted);
    underline_->setVisible(discounted);
    originalPrice_->setText(shown::count(marked) + "/次");
    if (discounted) currentPrice_->setText(shown::count(current) + "/次");
}

// What exists of the three tiers.
void Zan_MainLayerFireCracker::updateDiscount() {
    const auto& list = manager().getDiscountList();
    // Runs over the tiers and not over the list, so a list of two blanks the third pair of labels,
    // and entries past the third are ignored.
    for (size_t n = 0; n < tiers; ++n) {
        const bool has = n < list.size();
        // The unit counts the tenths of the price still to be paid: 8 means 80 percent of it, not
        // 80 percent off.
        discountLabels_[n]->setText(has ? format("%d折", list[n].discount) : std::string());
        countLabels_[n]->setText(has ? shown::count(list[n].setoffNumber) + "次" : std::string());
    }
}

void Zan_MainLayerFireCracker::onSetOff(const FireCrackerSetOffResult& reply) {
    // Short of diamonds, the manager has offered the recharge, which says as much: a toast would close it.
    constexpr uint8_t lackingDiamonds = 3;
    if (reply.result == lackingDiamonds) return;
    if (reply.result != 1) return Zan_Message::showResult(setOffFailures, reply.result);
    auto* screen = findAncestor<Zan_LayerAllEvent>();
    Zan_LayerWindow& host = screen ? static_cast<Zan_LayerWindow&>(*screen) : *this;
    // One reward opens the plain reward window and several open the ten-times window. An empty
    // list opens neither, but the figures below are still refreshed.
    if (reply.rewards.size() == 1) {
        host.pushLayer(make<Zan_LayerRewardMore>(reply.rewards.front().convert2TemplateValueArray()),
                       Push::onTop);
    } else if (!reply.rewards.empty()) {
        const auto bless = make<Zan_LayerBlessTenTimes>();
        bless->setRewardContainer(reply.rewards);
        host.pushLayer(bless, Push::onTop);
    }
    updateSetoffNumber();
    updatePrice();
}

void Zan_MainLayerFireCracker::onRewardClaimed(const FireCrackerGetRewardResult& reply) {
    logInfo("getReward result = {}", reply.result);
    if (reply.result != 1) return Zan_Message::showResult(claimFailures, reply.result);
    if (!reply.rewards.empty()) reply.rewards.front().showReward();
    // Hidden at once, without waiting for a redraw to read the manager's flags.
    getReward_->setVisible(false);
}

Zan_LayerFireCrackerRank::Zan_LayerFireCrackerRank() {
    loadLayout("ccbfiles/gui_fire_rank.ccbi");
    // The row count is read once, here, so the ranks must have reached the manager before the
    // dialog is made.
    list_.show(area_, manager().getRankCount(), [](int index) -> Ref<Node> {
        const p_firecracker_rank* entry = manager().getRankArrayItem(static_cast<size_t>(index));
        if (!entry) return nullptr;
        // Repacks the entry as a treasure house ranker, so that the row class of that list can
        // draw it. An entry without a reward gets an empty one.
        const p_treaHouse_ranker ranker{0, entry->rank, entry->mark, entry->name,
                                        entry->reward.value_or(Zan_RewardData{})};
        return make<Zan_NodeKingHouseRankUint>(&ranker, Zan_NodeKingHouseRankUint::setOffs);
    });
}

void Zan_LayerFireCrackerRank::bind(LayoutBinder& layout) {
    layout.member("rankArea", area_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
}
