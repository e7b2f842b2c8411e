/*
 * Runs the activity hub: it fills the strip with entries, keeps one of them locked and shows that
 * one's page in the container. Each rebuild goes through onResetWnd, which picks the builder for
 * the current tab; both builders clear the strip, add entries, lock the last one again and then
 * size the strip. The last locked tag lives in the shared manager, not here, so it outlasts a
 * rebuild and can reopen the hub later. Entries are found by tag, which is a function type for the
 * game's activities and an activity id for the server's. Pages of the server's activities may
 * arrive later, through the listener set up in the constructor.
 */
#include "Game/events/view/hub/Vey_ActivatyMainLayer.h"

#include "Game/events/Vey_ConfigActivatyInterface.h"
#include "Game/events/Vey_DedovodadeManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/Vey_ActivatyManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/EntranceAnchor.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/placement.h"
#include "engine/controls/MenuItem.h"
#include "engine/controls/ScrollView.h"

namespace {

/// After the coin cat and the energy spring, each when its entrance allows.
constexpr int shownWhenAllowed[] = {FunctionType::dedovodade,  FunctionType::kingTreasure,
                                    FunctionType::fireCracker, FunctionType::levelMatch,
                                    FunctionType::panicBuy,    FunctionType::turnTable,
                                    FunctionType::vipShop,     FunctionType::growthFund};
/// A settings byte of this value gives the player the month card.
constexpr uint8_t monthCardSetting = 2;

NSGameFunction::CCFunctionInterface* entranceOf(int type) {
    return shownEntrance(type);
}

// Null when the entrance is not shown or is of another class, so callers test it before they build
// entries or pages.
Vey_ConfigActivatyInterface* configured() {
    return dynamic_cast<Vey_ConfigActivatyInterface*>(entranceOf(FunctionType::configuredActivities));
}

}  // namespace

Vey_ActivatyMainLayer::Vey_ActivatyMainLayer(int type) {
    Vey_ActivatyManager* manager = Vey_ActivatyManager::getInstance();
    // The type parameter is a copy, so a tag read from the manager for this call survives the
    // clearing. With no tag left, the first build falls back to the coin exchange, which is the
    // page that stays if openEntry finds nothing.
    manager->setLastLockedTag(Vey_ActivatyManager::noTag);
    // The player sees what he has in the role header while he spends it on the pages.
    showRoleInfoPanel_ = true;
    loadLayout("ccbfiles/gui_main_event_0.ccbi");
    eventsColumn_->setVisible(false);
    hubColumn_->setVisible(true);
    scroll_ = make<ScrollView>(strip_->getContentSize(), engine::ScrollDirection::horizontal);
    scroll_->setContainer(make<Node>());
    strip_->addChild(scroll_);
    // Handed over before the first build, as finishStrip ends with a call to the manager's
    // updataContentOffset.
    manager->setScrollView(scroll_);
    common_->setSelected(true);
    onResetWnd();
    Zan_MoneyEevntManager::getInstance()->cs_activity_get_list();
    if (auto* cards = dynamic_cast<Vey_DedovodadeManager*>(entranceOf(FunctionType::dedovodade)))
        cards->cs_tvcard_info();
    // Comes after the strip is filled, because the entry to lock is looked up among the strip's
    // children.
    openEntry(type);

    onArrival({ActivityListReply::id}, [this] {
        // Building the server's entries clears the change flag, so a reply that brings nothing new
        // leaves the strip alone.
        if (Zan_MoneyEevntManager::getInstance()->gethasChange()) onResetWnd();
    });
    // The card event's entry comes or goes when its closing time changes.
    onArrival({TvCardInfoReply::id}, [this] {
        const auto* cards = dynamic_cast<Vey_DedovodadeManager*>(entranceOf(FunctionType::dedovodade));
        if (cards && cards->getLastEndTime() != cards->getEndTime()) onResetWnd();
    });
    // Answers both a tap on a server's entry and openEntry, which ask for the details and leave
    // the page to this listener.
    listen<ActivityInfoReply>([this](const auto& reply) {
        Zan_Message::removeALLMessage();
        if (Vey_ConfigActivatyInterface* activities = configured())
            setCurActivaty(activities->createFunctionDialog(reply.activityID));
    });
}

Vey_ActivatyMainLayer::~Vey_ActivatyMainLayer() {
    Vey_ActivatyManager::getInstance()->setScrollView(nullptr);
}

void Vey_ActivatyMainLayer::bind(LayoutBinder& layout) {
    layout.member("nodeNaveigation", strip_);
    layout.member("nodeActivatyContainer", container_);
    layout.member("eventsColumn", eventsColumn_);
    layout.member("hubColumn", hubColumn_);
    layout.member("m_pCommonMenu", common_);
    layout.member("m_pChargeMenu", recharge_);
    layout.member("m_pConsumerMenu", consumption_);
    layout.button("onCloseClick", [] { NSGameFunction::CCFunctionInterface::goFunctionHome(); });
    layout.button("onCommonClick", [this] { changeTab(Tab::common); });
    layout.button("onChargeClick", [this] { changeTab(Tab::recharge); });
    layout.button("onConsumerClick", [this] { changeTab(Tab::consumption); });
}

void Vey_ActivatyMainLayer::onEnter() {
    Vey_FunctionMainWnd::onEnter();
    setCommandBarVisible(false);
}

void Vey_ActivatyMainLayer::onExit() {
    Vey_FunctionMainWnd::onExit();
    setCommandBarVisible(true);
}

void Vey_ActivatyMainLayer::setCurActivaty(Ref<Zan_LayerWindow> window) {
    // A page that could not be made leaves the one on show in place.
    if (!window) return;
    container_->removeAllChildren();
    addCentered(*container_, window);
    rememberEntry();
}

// A window opened from an entry's page, the recharge from the growth fund, leads back to that entry rather
// than to the coin cat. Its tag is read when the player comes back, as the entries lock it after their page
// shows.
void Vey_ActivatyMainLayer::rememberEntry() {
    const MainSceneLayer* scene = MainSceneLayer::running();
    // Only the hub that the main scene is showing may change the trail.
    if (!scene || scene->getSubLayer() != this) return;
    MainSceneLayer::trail().reopenAs([] {
        NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(
            make<Vey_ActivatyMainLayer>(Vey_ActivatyManager::getInstance()->getLastLockedTag()));
    });
}

// A server's activity has its id for a tag, and no entrance: the hub turns to its tab and asks for its page,
// as its entry does, and shows the reply. Without either, the hub stays on the coin cat.
void Vey_ActivatyMainLayer::openEntry(int tag) {
    // A known function type wins over an activity id of the same number.
    if (Vey_FunctionManager::getInstance()->queryFunctionByType(tag)) return setCurType(tag);
    const auto id = static_cast<uint16_t>(tag);
    const Zan_MoneyEevntData* activity = Zan_MoneyEevntManager::getInstance()->getEventDataByActivityID(id);
    const auto tab = activity ? static_cast<Tab>(activity->activityType) : Tab::common;
    // The comparison with the tag catches ids cut to 16 bits: 65537 would become 1 and could open
    // a different activity. The range test keeps a type without a tab of its own from becoming the
    // current tab.
    if (!activity || id != tag || tab < Tab::common || tab > Tab::consumption) return;
    // Set before the tab changes, since the rebuild looks for this tag. Otherwise changeFunctions
    // would find nothing to lock and would click the first entry instead.
    Vey_ActivatyManager::getInstance()->setLastLockedTag(tag);
    changeTab(tab);
    // The details are asked for only if the entry is really on the strip. Until the reply comes,
    // the earlier page stays in the container.
    if (lockLastEntry()) Zan_MoneyEevntManager::getInstance()->cs_activity_info(id);
}

void Vey_ActivatyMainLayer::setCurType(int type) {
    NSGameFunction::CCFunctionInterface* entrance = entranceOf(type);
    // Without an entrance, the page, the tag and the lock all stay as they were.
    if (!entrance) return;
    setCurActivaty(entrance->createFunctionDialog());
    Vey_ActivatyManager* manager = Vey_ActivatyManager::getInstance();
    manager->setLastLockedTag(type);
    manager->lockEntry(dynamic_cast<Vey_NodeSubActivatyEntry*>(scroll_->getContainer()->getChildByTag(type)));
}

void Vey_ActivatyMainLayer::onResetWnd() {
    if (tab_ == Tab::common) return initFunctions();
    changeFunctions();
}

void Vey_ActivatyMainLayer::clearStrip() {
    // The lock is released while its entry is still on the strip; the count then restarts so that
    // the next entry takes the first cell.
    Vey_ActivatyManager::getInstance()->unlockEntry();
    scroll_->getContainer()->removeAllChildren();
    entries_ = 0;
}

void Vey_ActivatyMainLayer::addEntry(const Ref<Zan_LayerWindow>& entry, int tag) {
    // A missing entry takes no cell, so no gap appears in the strip.
    if (!entry) return;
    const Size cell = Vey_NodeSubActivatyEntry::getCellSize();
    scroll_->getContainer()->addChild(entry, 0, tag);
    // Entries are placed by their middle: in cells 100 wide, the third one has entries_ at 2 and
    // sits at x 250.
    entry->setPosition({(static_cast<float>(entries_) + 0.5f) * cell.width, cell.height / 2});
    ++entries_;
}

void Vey_ActivatyMainLayer::initFunctions() {
    clearStrip();
    for (const int type : {FunctionType::coinExchange, FunctionType::energyRecovery}) {
        if (NSGameFunction::CCFunctionInterface* entrance = entranceOf(type))
            addEntry(entrance->createEntryDialog(), type);
    }
    const auto& settings = Zan_RoleData::getInstance()->getSettings();
    if (std::ranges::find(settings, monthCardSetting) != settings.end()) {
        if (auto* card = entranceOf(FunctionType::monthCard))
            addEntry(card->createEntryDialog(), FunctionType::monthCard);
    }
    for (const int type : shownWhenAllowed) {
        NSGameFunction::CCFunctionInterface* entrance = entranceOf(type);
        if (entrance && entrance->allowShow()) addEntry(entrance->createEntryDialog(), type);
    }
    addServerEntries(ActivityTab::common);
    // When the last entry is still on the strip, only its lock is renewed and its page is not
    // built again, so a rebuild does not disturb what the player is looking at. An entry that has
    // gone, such as an ended event, gives way to the coin exchange.
    if (!lockLastEntry()) setCurType(FunctionType::coinExchange);
    finishStrip();
}

// The recharge and consumption tabs have only the server's activities.
void Vey_ActivatyMainLayer::changeFunctions() {
    clearStrip();
    addServerEntries(static_cast<ActivityTab>(tab_));
    // The last entry belongs to another tab or has gone, so its page and tag are dropped and the
    // first entry is clicked in its place. A tab without entries keeps an empty container.
    if (!lockLastEntry()) {
        container_->removeAllChildren();
        Vey_ActivatyManager::getInstance()->setLastLockedTag(Vey_ActivatyManager::noTag);
        const auto& entries = scroll_->getContainer()->getChildren();
        if (!entries.empty()) {
            if (auto* first = dynamic_cast<Vey_NodeSubActivatyEntry*>(entries.front().get()))
                first->onEntranceClicked();
        }
    }
    finishStrip();
}

void Vey_ActivatyMainLayer::addServerEntries(ActivityTab tab) {
    Vey_ConfigActivatyInterface* activities = configured();
    for (const Zan_MoneyEevntData& activity : Zan_MoneyEevntManager::getInstance()->getEventList()) {
        if (activities && activity.activityType == tab)
            addEntry(activities->createEntryDialog(activity.activityID), activity.activityID);
    }
    // Cleared even if no entry was added, as the whole list has been gone through for this tab.
    Zan_MoneyEevntManager::getInstance()->sethasChange(false);
}

bool Vey_ActivatyMainLayer::lockLastEntry() {
    Vey_ActivatyManager* manager = Vey_ActivatyManager::getInstance();
    Node* locked = scroll_->getContainer()->getChildByTag(manager->getLastLockedTag());
    // The noTag test is separate from the lookup, so a child that happened to carry that tag would
    // not count as the last entry.
    if (manager->getLastLockedTag() == Vey_ActivatyManager::noTag || !locked) return false;
    manager->lockEntry(dynamic_cast<Vey_NodeSubActivatyEntry*>(locked));
    return true;
}

void Vey_ActivatyMainLayer::finishStrip() {
    const Size cell = Vey_NodeSubActivatyEntry::getCellSize();
    // The width follows the entries added: 7 cells of 100 make 700 to scroll through.
    scroll_->getContainer()->setContentSize({static_cast<float>(entries_) * cell.width, cell.height});
    // A rebuild of the same tab keeps the player's place in the strip. builtTab_ starts empty, so
    // the first build counts as a change too.
    if (builtTab_ != tab_) {
        scroll_->setOffset({0, 0});
        builtTab_ = tab_;
    }
    Vey_ActivatyManager::getInstance()->updataContentOffset();
}

void Vey_ActivatyMainLayer::changeTab(Tab tab) {
    // The buttons are set before the early return, so a tap on the current tab leaves it marked.
    common_->setSelected(tab == Tab::common);
    recharge_->setSelected(tab == Tab::recharge);
    consumption_->setSelected(tab == Tab::consumption);
    // The tab on show asks again only for a page that never came.
    if (tab == tab_ && !container_->getChildren().empty()) return;
    // Must change before onResetWnd, which chooses the builder by it.
    tab_ = tab;
    onResetWnd();
}
