/*
 * Lays two lists end to end as the pages of one screen: fixed_, gathered once in the constructor,
 * then the manager's event list. The strip, the pager and current_ share that numbering, so a page
 * minus getFixedCount() is an index into the event list. A button press or a slide arrives at
 * changeSubLayer, which asks for details that are still missing and lets moveTable bring strip and
 * pager to the same page. A reply with details makes the pages again, while a changed list goes
 * through dirty() to onResetWnd, which rebuilds the strip too.
 */
#include "Game/events/view/allEvents/Zan_LayerAllEvent.h"

#include "Common/text/Format.h"
#include "Game/events/Zan_FireCrackerManager.h"
#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/data/showAllEvents.h"
#include "Game/events/view/activities/Zan_LayerEventDetail.h"
#include "Game/events/view/allEvents/Zan_LayerEventBtn.h"
#include "Game/events/view/daily/Zan_LayerEventChangeCoin.h"
#include "Game/events/view/daily/Zan_LayerEventRecoveryEnergy.h"
#include "Game/events/view/emperor/Zan_LayerEventEmperor.h"
#include "Game/events/view/fireCracker/Zan_MainLayerFireCracker.h"
#include "Game/events/view/giftMoney/Zan_MainLayerGiftMoney.h"
#include "Game/events/view/treasure/Zan_LayerEventKingTreasure.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"

namespace {

constexpr std::string_view plainButton = "ccbfiles/obj_event_btn.ccbi";
/// Ends by itself when the details never come.
constexpr float detailsWaitSeconds = 60;

}  // namespace

Zan_LayerAllEvent::Zan_LayerAllEvent(int subLayerType) : subLayerType_(subLayerType) {
    Zan_MoneyEevntManager* events = Zan_MoneyEevntManager::getInstance();
    Zan_Message::removeALLMessage();
    loadLayout("ccbfiles/gui_main_event_0.ccbi");
    // Has to come before coinIndex_ is read below, since it is set while the fixed pages are
    // gathered.
    addFixedPages();
    pager_.setOnPageChanged([this](int page) { changeSubLayer(page); });
    if (subLayerType == coinCatSubLayer) current_ = coinIndex_;
    events->sethasChange(false);
    // Left to a timer so that the arrival handlers below are in place before the request goes out.
    timers().once("askForList", 0, [] { Zan_MoneyEevntManager::getInstance()->cs_activity_get_list(); });
    showMoney();

    onArrival({ActivityListReply::id}, [this] {
        if (Zan_MoneyEevntManager::getInstance()->gethasChange()) dirty();
    });
    onArrival({ActivityInfoReply::id}, [this] {
        Zan_Message::removeALLMessage();
        // The page that was empty for want of its details is made again.
        detailsAsked_.end();
        // Details that no page waits for rebuild nothing. The exchange also frees the page to ask
        // again.
        if (!std::exchange(awaited_, std::nullopt)) return;
        pager_.show(scroller_, static_cast<size_t>(pager_.getCount()),
                    [this](int page) { return makePage(page); });
    });
    // The fixed pages are gathered in the constructor alone, so a redraw could not add or drop the
    // emperor's page; the screen is opened anew.
    onArrival({ActivitySignEmperorReply::id}, [this] {
        if (findAncestor<Zan_SceneMain>()) showAllEvents(rebuiltEventsSubLayer);
    });
}

// A redraw rebuilds the pages, for a list that gains or loses an activity; what the player has shows in the
// purse alone, and each page follows it by itself.
void Zan_LayerAllEvent::onStoresChanged() {
    showMoney();
}

void Zan_LayerAllEvent::bind(LayoutBinder& layout) {
    layout.member("m_pNodeNaveigation", navigation_);
    layout.member("m_pNodeScroller", scroller_);
    layout.member("m_pCoin", coin_);
    layout.member("m_pGold", gold_);
    layout.member("m_pReputation", reputation_);
    layout.button("onCloseClick", [] { NSGameFunction::CCFunctionInterface::goFunctionHome(); });
}

// The role panel is hidden while the screen is up and put back in onExit, so the two calls have to
// stay paired.
void Zan_LayerAllEvent::onEnter() {
    Zan_LayerWindow::onEnter();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(false);
}

void Zan_LayerAllEvent::onExit() {
    Zan_LayerWindow::onExit();
    Vey_FunctionMainWnd::setRoleInfoPanelVisable(true);
}

// The events whose pages the library does not have yet stay off the screen.
void Zan_LayerAllEvent::addFixedPages() {
    fixed_.clear();
    if (Zan_KingTreasuresEventManager::getInstance()->getIsOpen()) {
        fixed_.push_back(
            {"ccbfiles/obj_event_btn_6.ccbi", "龙之宝藏", [] { return make<Zan_LayerEventKingTreasure>(); }});
    }
    if (const Zan_FireCrackerManager* fire = Zan_FireCrackerManager::getInstance();
        fire && fire->getIsOpen()) {
        fixed_.push_back({fire->getActivityIcon(), fire->getActivityName(),
                          [] { return make<Zan_MainLayerFireCracker>(); }});
    }
    if (Zan_RoleData::getInstance()->getLevel() >= Zan_RoleData::getInstance()->getUnlockLevels().emperor &&
        Zan_MoneyEevntManager::getInstance()->getSignEmperor().getIsHasEmperor()) {
        fixed_.push_back(
            {"ccbfiles/obj_event_btn_5.ccbi", "膜拜吾王", [] { return Zan_LayerEventEmperor::create(); }});
    }
    fixed_.push_back(
        {"ccbfiles/obj_event_btn_3.ccbi", "体力泉水", [] { return make<Zan_LayerEventRecoveryEnergy>(); }});
    // Taken before the push, so it is the coin page's own index: with the treasure open and the
    // fire cracker and emperor absent, two pages precede it and it is 2. Pages added after it do
    // not move it.
    coinIndex_ = static_cast<int>(fixed_.size());
    fixed_.push_back(
        {"ccbfiles/obj_event_btn_4.ccbi", "招财猫", [] { return make<Zan_LayerEventChangeCoin>(); }});
    if (const Zan_GiftMoneyManager& giftMoney = *Zan_GiftMoneyManager::getInstance(); giftMoney.getIsOpen()) {
        fixed_.push_back({giftMoney.getActivityIcon(), giftMoney.getActivityName(),
                          [] { return make<Zan_MainLayerGiftMoney>(); }});
    }
}

std::string Zan_LayerAllEvent::getBtnFileByIndex(int page) const {
    if (page >= 0 && page < getFixedCount()) return fixed_[page].button;
    return std::string{plainButton};
}

std::string Zan_LayerAllEvent::getBtnNameByIndex(int page) const {
    if (page >= 0 && page < getFixedCount()) return fixed_[page].name;
    return {};
}

// With 4 fixed pages, page 5 gives the event list's second entry, index 1. A page past the end
// gives 0, the same as a fixed one, so a number from before the list shrank can still be asked
// about.
uint16_t Zan_LayerAllEvent::activityOfPage(int page) const {
    const auto& activities = Zan_MoneyEevntManager::getInstance()->getEventList();
    const int index = page - getFixedCount();
    if (index < 0 || index >= static_cast<int>(activities.size())) return 0;
    return activities[index].activityID;
}

void Zan_LayerAllEvent::showMoney() {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    NSGameHelper::LabelFormatNumber(coin_, std::max<int64_t>(role.getCoin(), 0), "金币：");
    gold_->setText(shown::count(int64_t{role.getGold()} + role.getGoldBoune()));
    reputation_->setText(shown::count(role.getReputation()));
}

// A list that gains or loses an activity rebuilds the pages, from the first.
void Zan_LayerAllEvent::onResetWnd() {
    Zan_MoneyEevntManager::getInstance()->sethasChange(false);
    const int total =
        getFixedCount() + static_cast<int>(Zan_MoneyEevntManager::getInstance()->getEventList().size());
    // The list may have shrunk: with 6 pages left, a current_ of 6 is past the end and falls back
    // to the first page.
    if (current_ >= total) current_ = 0;
    buttons_.show(navigation_, static_cast<size_t>(total), [this](int page) -> Ref<Node> {
        const auto button = make<Zan_LayerEventBtn>(page, getBtnFileByIndex(page), getBtnNameByIndex(page),
                                                    activityOfPage(page));
        button->setSelect(page == current_);
        return button;
    });
    // Set before the pages are shown, so the pager opens on current_, which startOn may have
    // chosen.
    pager_.setPage(current_);
    pager_.show(scroller_, static_cast<size_t>(total), [this](int page) { return makePage(page); });
}

Ref<Node> Zan_LayerAllEvent::makePage(int page) const {
    if (page < getFixedCount()) return fixed_[page].make();
    const uint16_t activityID = activityOfPage(page);
    const Zan_MoneyEevntData* activity =
        Zan_MoneyEevntManager::getInstance()->getEventDataByActivityID(activityID);
    // Until its details have come, an activity's page is empty.
    if (!activity || activity->getUnitList().empty()) return make<Node>();
    Ref<Node> detail = Zan_LayerEventDetail::create(activityID);
    return detail ? detail : make<Node>();
}

void Zan_LayerAllEvent::changeSubLayer(int page) {
    // The fire cracker's dialogs belong to its page.
    removeChildByTag(Zan_MainLayerFireCracker::dialogTag);
    const int total =
        getFixedCount() + static_cast<int>(Zan_MoneyEevntManager::getInstance()->getEventList().size());
    // The list can shrink between the strip being built and the press; a redraw brings both back
    // in step.
    if (page >= total) return dirty();
    const uint16_t activityID = activityOfPage(page);
    const Zan_MoneyEevntData* activity =
        Zan_MoneyEevntManager::getInstance()->getEventDataByActivityID(activityID);
    // An empty awaited_ differs from any page number, so the first visit asks; a second press on
    // the page while it waits does not send the request again.
    if (activity && activity->getUnitList().empty() && awaited_ != page) {
        awaited_ = page;
        detailsAsked_.await(detailsWaitSeconds);
        // An unanswered request gives awaited_ up, or the test above would keep the page from
        // asking again.
        detailsAsked_.onLetGo([this] { awaited_.reset(); });
        Zan_MoneyEevntManager::getInstance()->cs_activity_info(activityID);
    } else if (page == current_ && pager_.getPage() == page) {
        // The page on show is made again, so that what it asks for and never had is asked for again.
        pager_.show(scroller_, static_cast<size_t>(pager_.getCount()),
                    [this](int shown) { return makePage(shown); });
    }
    moveTable(page);
}

void Zan_LayerAllEvent::moveTable(int page) {
    current_ = page;
    for (int index = 0; index < buttons_.getCount(); ++index) {
        if (auto* button = buttons_.getRow<Zan_LayerEventBtn>(index)) button->setSelect(index == page);
    }
    // Scrolls to the button before the chosen one, so that its neighbour stays in view: page 4
    // scrolls to row 3, page 0 to row 0.
    buttons_.scrollToRow(std::max(0, page - 1), 0.2f);
    // The pager itself reports page changes to changeSubLayer; the test keeps a slide from turning
    // the pager again.
    if (pager_.getPage() != page) pager_.turnTo(page);
    rememberPage();
}

// A window opened from a page, the king race from the emperor's rules, leads back to that page.
void Zan_LayerAllEvent::rememberPage() {
    const Zan_SceneMain* scene = findAncestor<Zan_SceneMain>();
    if (!scene || scene->getSubLayer() != this) return;
    // Captures numbers and not this, since the screen may be gone when the trail is followed. The
    // new screen is looked up after showAllEvents and takes the page through startOn.
    scene->trail().reopenAs([sub = subLayerType_, page = current_] {
        showAllEvents(sub);
        const Zan_SceneMain* again = Zan_SceneMain::running();
        if (auto* screen = again ? dynamic_cast<Zan_LayerAllEvent*>(again->getSubLayer()) : nullptr)
            screen->startOn(page);
    });
}
