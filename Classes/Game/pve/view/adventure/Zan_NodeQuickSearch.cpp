/*
 * Turns a tap into one exploration or a one-key run, and brings the reply to the adventure window.
 * beginExploring notes the player's figures, pauses the tutorial and puts up the wait box;
 * endExploring undoes the last two and stops listening. Both reply handlers call endExploring
 * first, because it removes every message and would take a result shown earlier with it. The noted
 * figures then go to the window that shows the gain.
 */
#include "Game/pve/view/adventure/Zan_NodeQuickSearch.h"

#include "Common/text/Format.h"
#include "Game/items/Vey_RechargeSystem.h"
#include "Game/items/data/ItemTables.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/RoleRecord.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/pve/data/Zan_ExplorerManager.h"
#include "Game/pve/view/adventure/ExploreResultWindows.h"
#include "Game/pve/view/adventure/Vey_AdventureWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "engine/layout/Timelines.h"

namespace {

constexpr float exploreOneWaitSeconds = 600;
constexpr int lastVipLevelWithOffer = 15;

Zan_RoleData& role() {
    return *Zan_RoleData::getInstance();
}

Zan_ExplorerManager& explorer() {
    return *Zan_ExplorerManager::getInstance();
}

/// Refill items, diamonds, or a higher VIP level.
void offerTries() {
    // A recharge window that opens for this item type settles the matter, and nothing is offered
    // for diamonds.
    if (Vey_RechargeSystem::showRechargeWndByType(
            ItemUseType::exploreTries, NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd()))
        return;
    const int limit = role().getNowBuyLimit(kBuyTimesType::discovery);
    const int bought = role().getDiscoveryBuyTimes();
    // With 2 of 5 purchases made, the text announces number 3. At 5 of 5 the player gets the VIP
    // offer instead, or a plain message if his VIP level is above 15; level 15 itself still gets
    // the offer.
    if (bought < limit) {
        Zan_Message::showConfirm({.title = "购买探险次数",
                                  .text = format("训练师，您是否需要花费 %d 钻石，购买 %d 次探险次数?\n"
                                                 "这是今日的第%d次购买，当前VIP等级每日购买的次数上限是%d次",
                                                 role().getNeedGoldByTime(kBuyTimesType::discovery),
                                                 role().getDiscoveryRecoveryTimes(), bought + 1, limit),
                                  .cancel = "取消",
                                  .onOk = [] { role().goBuyDiscoveryTimes(); }});
    } else if (role().getVipLevel() > lastVipLevelWithOffer) {
        Zan_Message::showMessage("今日的探险次数已经达到上限");
    } else {
        Zan_RoleData::offerRecharge("购买次数达到上限",
                                    "训练师，您的探险次数不足了，并且今日的探险次数恢复的次数已经使用完毕，充"
                                    "值成为更高级的VIP，可以立马增加恢复次数");
    }
}

}  // namespace

Zan_NodeQuickSearch::Zan_NodeQuickSearch(std::function<void()> onSearch) : onSearch_(std::move(onSearch)) {
    setTag(tag);
    find_ = loadLayout("ccbfiles/obj_chapter1_find.ccbi");
    buy_ = loadResource("ccbfiles/obj_chapter1_buy.ccbi");
    addChild(buy_);
    onResetWnd();
}

void Zan_NodeQuickSearch::bind(LayoutBinder& layout) {
    layout.button("onActivityClicked", &Zan_NodeQuickSearch::onActivityClicked);
}

void Zan_NodeQuickSearch::onResetWnd() {
    const bool hasTries = role().getDiscoveryTimes() > 0;
    if (find_) find_->setVisible(hasTries);
    if (buy_) buy_->setVisible(!hasTries);
}

void Zan_NodeQuickSearch::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    // Tries are spent and come back while the node is on show, so the choice between the two looks
    // is made again on each tick.
    onResetWnd();
}

void Zan_NodeQuickSearch::onActivityClicked() {
    // The tutorial step is completed before beginExploring pauses the tutorial, and also when
    // there are no tries.
    completeOpenTutorialStep();
    if (role().getDiscoveryTimes() == 0) return offerTries();
    isOn(ExploreMode::oneKey) ? cs_explore_all() : cs_explore_one();
    timelines()->play("pao");
    // Reached just when a request was sent; the offer of tries returns earlier.
    onSearch_();
}

void Zan_NodeQuickSearch::beginExploring(float waitSeconds) {
    Zan_TutorialManager::getInstance()->setIsPause(true);
    // Must be taken before the request goes, since the level-up check compares this level with the
    // one after the reply.
    before_ = {role().getLevel(), role().getDiscoveryTimes(), role().getEnergy()};
    Zan_Message::showWait(waitSeconds);
}

void Zan_NodeQuickSearch::endExploring() {
    stopListening();
    Zan_TutorialManager::getInstance()->setIsPause(false);
    Zan_Message::removeALLMessage();
}

void Zan_NodeQuickSearch::cs_explore_one() {
    beginExploring(exploreOneWaitSeconds);
    // sc_explore_one compares this count with the one after the reply to tell whether something
    // was found.
    heldBefore_ = explorer().getExplorerArray().size();
    listen(&Zan_NodeQuickSearch::sc_explore_one);
    explorer().cs_explore_one();
}

void Zan_NodeQuickSearch::cs_explore_all() {
    beginExploring(Zan_Message::usualWaitSeconds);
    listen(&Zan_NodeQuickSearch::sc_explore_all);
    explorer().cs_explore_all();
}

void Zan_NodeQuickSearch::sc_explore_one(const ExploreOneResult& reply) {
    endExploring();
    // The manager takes the reply before the window is looked for, so its data is up to date even
    // without a window. It must also come before the count below: 3 held before and 4 now means
    // one was found.
    explorer().sc_explore_one(reply);
    auto* window = findAncestor<Vey_AdventureWnd>();
    if (!window || !reply.paid()) return;
    const bool foundOne = explorer().getExplorerArray().size() != heldBefore_;
    window->pushLayer(make<Zan_LayerAdventureReward>(reply, foundOne, before_), Push::onTop);
}

void Zan_NodeQuickSearch::sc_explore_all(const ExploreAllResult& reply) {
    endExploring();
    // A failed run shows its reason and stops here, so the airship does not fly.
    if (reply.result != ExploreAllResult::explored)
        return Zan_Message::showResult(exploreAllFailures, reply.result);
    if (auto* window = findAncestor<Vey_AdventureWnd>()) window->Playanimation(before_);
}
