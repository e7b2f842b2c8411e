/*
 * Drives one list through four tabs and keeps it in step with the friend manager. A tab button
 * changes tab_ and marks the window dirty. The redraw then sets which controls show, builds an
 * order of positions in the manager's friend or add array, and hands it to list_, whose rows look
 * their person up when they are drawn. Requests go out through the manager, and the replies come
 * back as redraws, so the window holds no friend data of its own. shown_ remembers the tab drawn
 * last, which tells a change of tab, where the scroll place is swapped, from a redraw of the same
 * tab.
 */
#include "Game/social/view/friends/Vey_LayerFriend.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/StoredSettings.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/view/friends/FriendRows.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/EditBoxes.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"

namespace {

constexpr float listWaitSeconds = 60;

Zan_FriendManager& manager() {
    return *Zan_FriendManager::getInstance();
}

// Null for the add and gifts tabs, which makes storeScroll and restoreScroll leave the settings
// alone.
const std::string_view* scrollKeyOf(Vey_LayerFriend::Tab tab) {
    if (tab == Vey_LayerFriend::friends) return &SettingKey::friendListPosition;
    if (tab == Vey_LayerFriend::remove) return &SettingKey::breakListPosition;
    return nullptr;
}

/// The delete tab spaces its rows as the friends tab does.
Size rowSizeOf(Vey_LayerFriend::Tab tab) {
    if (tab == Vey_LayerFriend::add) return Vey_NodeFriendInvite::getUISize();
    if (tab == Vey_LayerFriend::gifts) return Vey_NodeFriendReceiveLife::getUISize();
    return Vey_NodeFriendInformation::getUISize();
}

}  // namespace

// Looks up the config row of the player's VIP level and gives 0 when there is no such row.
// showCounts asks through the virtual call, so a subclass can put its own limit in the count.
int Vey_LayerFriend::friendLimit() const {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    const Zan_VipConfig* row =
        findBy(role->getVipConfigs(), &Zan_VipConfig::level, int16_t{role->getVipLevel()});
    return row ? row->maxFriendNum : 0;
}

Vey_LayerFriend::Vey_LayerFriend(bool mailMode) : mailMode_(mailMode) {
    loadLayout("ccbfiles/gui_main_friendlist.ccbi");
    // Has to follow loadLayout, since account_ is bound only while the layout loads.
    dropSixPerEmSpaces(*account_);
    // The friend manager has heard each of these first, and has ended the wait for most of them. The box
    // that tells what was collected stays.
    redrawOn({FriendGetAddListReply::id, FriendAddResult::id, FriendNotifyDelete::id, FriendNew::id,
              FriendSendEnergyResult::id, FriendSendEnergyMe::id, FriendGiveEnergyResult::id,
              FriendGiveEnergyMe::id, HomeSteadSyncMatingCoolSecond::id, HomeSteadSyncGer::id});
    // For these three the window ends the wait itself before it redraws.
    onArrival({FriendGetListReply::id, FriendDeleteResult::id, FriendExploreReply::id}, [this] {
        Zan_Message::removeALLMessage();
        dirty();
    });
    // The wait opens only when the manager's call returns true; otherwise the window draws from
    // what the manager already holds.
    if (manager().cs_friend_get_list()) Zan_Message::showWait(listWaitSeconds);
}

// A change of tab stores the place of the tab that is left, but the last tab has no later redraw
// to do so, so its place is stored on closing.
Vey_LayerFriend::~Vey_LayerFriend() {
    storeScroll(tab_);
}

void Vey_LayerFriend::bind(LayoutBinder& layout) {
    // Both arrays are indexed by Tab, so their entries must keep the order friends, add, gifts,
    // remove. The click handler captures its own copy of the index, because the loop variable is
    // gone by the time of a tap.
    constexpr std::string_view tabNames[] = {"btFriend", "btAddList", "btGetEnergy", "btDelFriend"};
    constexpr std::string_view tabSelectors[] = {"onFriendClicked", "onAddListClicked", "onGetEnergyClicked",
                                                 "onDeleteFriendClicked"};
    for (int tab = 0; tab < tabCount; ++tab) {
        layout.member(tabNames[tab], tabs_[tab]);
        layout.button(tabSelectors[tab], [this, tab] { selectTab(static_cast<Tab>(tab)); });
    }
    layout.member("Node_GetTimes", giftBadge_);
    layout.member("getEnergyTimes", giftCount_);
    layout.member("NodeAddFriend", searchControls_);
    layout.member("Account", account_);
    layout.member("NodeFriendCount", friendCount_);
    layout.member("ItemCount", itemCount_);
    layout.member("m_pNodeChangeFriend", changeFriends_);
    layout.member("NodeReceive", collectControls_);
    layout.member("LastTimes", collectsLeft_);
    layout.member("GetAllEnergy", collectAll_);
    layout.member("m_pContainer", container_);
    layout.member("m_pNodeDellFriendDes", deleteHint_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.button("onSearchClicked", &Vey_LayerFriend::onSearchClicked);
    layout.button("onGiveMoreFriendClicked", &Vey_LayerFriend::onGiveMoreFriendClicked);
    layout.button("onGetAllEnergyClicked", &Vey_LayerFriend::onGetAllEnergyClicked);
    layout.button("onCloseClick", [] { Vey_FunctionManager::getInstance()->goFunction(FunctionType::home); });
}

// The add tab asks for its players anew at each visit, while the other tabs draw at once from the
// friend array. The redraw is only marked here, so shown_ still names the old tab until showList
// runs.
void Vey_LayerFriend::selectTab(Tab tab) {
    if (tab == add) {
        manager().cs_friend_get_add_list();
        Zan_Message::showWait();
    }
    tab_ = tab;
    dirty();
}

void Vey_LayerFriend::onResetWnd() {
    for (int tab = 0; tab < tabCount; ++tab) {
        // The open tab is disabled while selected, so a second tap on it sends no further request.
        // In mail mode every tab is disabled and only the friends tab stays visible.
        tabs_[tab]->setEnabled(!mailMode_ && tab != tab_);
        tabs_[tab]->setSelected(tab == tab_);
        tabs_[tab]->setVisible(!mailMode_ || tab == friends);
    }
    showCounts();
    searchControls_->setVisible(tab_ == add);
    changeFriends_->setVisible(tab_ == add);
    collectControls_->setVisible(tab_ == gifts);
    friendCount_->setVisible(tab_ == friends);
    deleteHint_->setVisible(tab_ == remove);
    showList();
}

void Vey_LayerFriend::showCounts() {
    const auto waiting = std::ranges::count_if(manager().getArrayFriend(), &Zan_DataFriend::canGiveEnergy);
    // At zero the label keeps its old number, since the badge is hidden in that case.
    if (waiting != 0) giftCount_->setText(shown::count(waiting));
    giftBadge_->setVisible(waiting != 0 && !mailMode_);
    collectAll_->setVisible(waiting != 0);
    collectsLeft_->setText(shown::count(manager().getGetEnergyLastTimes()));
    itemCount_->setText(shown::countOf(manager().getArrayFriend().size(), friendLimit()));
}

void Vey_LayerFriend::showList() {
    // The order holds positions in the manager's array, not persons. Each tab must therefore build
    // its order from the same array that the row maker below reads: the add array for the add tab,
    // the friend array for the other three.
    FriendOrder order;
    switch (tab_) {
        case friends: order = friendTabOrder(manager().getArrayFriend()); break;
        case add: order = addTabOrder(manager().getArrayAdd()); break;
        case gifts: order = giftTabOrder(manager().getArrayFriend()); break;
        case remove: order = deleteTabOrder(manager().getArrayFriend()); break;
        case tabCount: break;
    }
    emptyHint_->setVisible(order.empty());
    // Must run before list_.show, while the table still holds the rows and the offset of the tab
    // that is being left.
    if (shown_ && shown_ != tab_) storeScroll(*shown_);
    // A row takes its person from the manager when it comes into view (none, if the list has grown shorter
    // since); each reply that changes the list redraws the window.
    list_.show(container_, rowSizeOf(tab_), std::move(order),
               [tab = tab_, mail = mailMode_](size_t at) -> Ref<Node> {
                   // The tab and the mail mode are captured by value, so a row is made for the tab
                   // its order was built for, even if tab_ has changed since and the redraw is
                   // still to come.
                   const Zan_DataFriend* person =
                       elementAt(tab == add ? manager().getArrayAdd() : manager().getArrayFriend(), at);
                   if (!person) return nullptr;
                   switch (tab) {
                       case friends: {
                           auto row = Vey_NodeFriendInformation::create(person);
                           row->setIsMail(mail);
                           return row;
                       }
                       case add: return Vey_NodeFriendInvite::create(person, false);
                       case gifts: return Vey_NodeFriendReceiveLife::create(person);
                       // The delete tab. The invite row starts in its add mode, so it has to be
                       // switched to remove.
                       default: {
                           auto row = Vey_NodeFriendInvite::create(person, false);
                           row->setMode(Vey_NodeFriendInvite::remove);
                           return row;
                       }
                   }
               });
    // Only on the first draw or after a change of tab; a reply that redraws the same tab doesn't
    // bring back the stored place.
    if (shown_ != tab_) restoreScroll();
    shown_ = tab_;
}

// Stored as the table's offset, which is 0 at the end of the list and negative above it. A stored offset that
// lies beyond the list, or above 0 as after a new login, leaves the list at its top.

void Vey_LayerFriend::storeScroll(Tab tab) {
    const std::string_view* key = scrollKeyOf(tab);
    // An empty list stores nothing, so the place from an earlier visit isn't overwritten by the
    // offset of a table without rows.
    if (key && list_.getCount() > 0) engine::settings().setFloat(*key, list_.getTable()->getOffset().y);
}

void Vey_LayerFriend::restoreScroll() {
    // Starts at the top, which is where tabs without a key stay and where a rejected offset leaves
    // the list.
    list_.setScroll(0);
    const std::string_view* key = scrollKeyOf(tab_);
    if (!key) return;
    const float stored = engine::settings().getFloat(*key);
    const float top = list_.getTable()->minOffset().y;
    // setScroll counts from the top, the stored offset from the end. With top at -500, a stored
    // -200 gives setScroll(300), and a stored -500 gives 0. A stored -800, kept from a longer
    // list, fails the test. The leeway of 1 lets an offset a fraction beyond the top pass. A list
    // that fits its view has no negative top and isn't moved.
    if (top < 0 && stored <= 0 && stored >= top - 1) list_.setScroll(stored - top);
}

void Vey_LayerFriend::onSearchClicked() {
    // Trimmed first, so a name of blanks counts as empty and is refused without a request.
    const std::string name = NSGameHelper::trim(account_->getText());
    if (name.empty()) return Zan_Message::showMessage(getText("20000318"));
    Zan_Message::showWait();
    manager().cs_friend_explore(name);
}

void Vey_LayerFriend::onGiveMoreFriendClicked() {
    Zan_Message::showWait();
    // The same request that opening the add tab sends; its reply redraws the list with the players
    // then in the add array.
    manager().cs_friend_get_add_list();
}

void Vey_LayerFriend::onGetAllEnergyClicked() {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    // With energy already full the player is told so and is never asked to confirm.
    if (role->getEnergy() >= role->getEnergyMax()) return Zan_Message::showMessage(getText("20000316"));
    Zan_Message::showConfirm({.title = getText("10000116"),
                              .text = getText("20000317"),
                              .ok = getText("10000088"),
                              .cancel = getText("10000099"),
                              .onOk = guarded(this, [] {
                                  // The wait and the request start only once the player confirms;
                                  // cancelling sends nothing.
                                  Zan_Message::showWait();
                                  manager().cs_friend_give_all_enargy();
                              })});
}

// The older add window.

Zan_LayerFriendAdd::Zan_LayerFriendAdd() {
    loadLayout("ccbfiles/gui_friend_add.ccbi");
    dropSixPerEmSpaces(*account_);
    redrawOn({FriendGetAddListReply::id, FriendExploreReply::id, FriendAddResult::id});
    // Sent without a wait box; the list fills when the reply triggers the redraw.
    manager().cs_friend_get_add_list();
}

void Zan_LayerFriendAdd::bind(LayoutBinder& layout) {
    layout.member("Account", account_);
    layout.member("m_pContainer", container_);
    layout.button("onSearchClicked", &Zan_LayerFriendAdd::onSearchClicked);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
}

void Zan_LayerFriendAdd::onResetWnd() {
    // The same order and rows as the add tab of the friend window, read from the same array of the
    // manager, so a search made in either window changes what both would show.
    list_.show(container_, Vey_NodeFriendInvite::getUISize(), addTabOrder(manager().getArrayAdd()),
               [](size_t at) -> Ref<Node> {
                   return Vey_NodeFriendInvite::create(elementAt(manager().getArrayAdd(), at), false);
               });
}

/// An empty name asks for the recommended players again.
void Zan_LayerFriendAdd::onSearchClicked() {
    const std::string name = NSGameHelper::trim(account_->getText());
    if (name.empty()) return manager().cs_friend_get_add_list();
    manager().cs_friend_explore(name);
}
