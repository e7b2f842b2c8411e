/*
 * Runs the window for inviting people to a party, with a page each for found players, friends and
 * union members. A tab sets the page and marks the window dirty; the redraw lets that page's
 * source prepare its rows and then rebuilds the list from it. Replies about friends and searches
 * only mark the window dirty, while replies about an invitation stamp the selected person with a
 * time and rebuild the list at once. The command bar is hidden while the window is open and gets
 * its former state back on closing.
 */
#include "Game/pvp/view/party/Vey_LayerGroupInvite.h"

#include <numeric>

#include "Common/Lookup.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/ownUnion.h"
#include "Game/player/data/unionMembership.h"
#include "Game/player/view/Vey_LayerCommand.h"
#include "Game/pvp/data/GroupMessages.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Menu.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

/// Online first; within each, the strongest first. The order among equals is kept.
template <class Person>
void sortPeople(std::vector<Person>& people, auto isOnline, auto power) {
    std::ranges::stable_sort(people, [&](const Person& a, const Person& b) {
        // When just one of the two is online, that one goes first whatever the powers. Offline
        // 900, online 100 and online 500 end up as 500, 100, 900.
        if (isOnline(a) != isOnline(b)) return isOnline(a);
        return power(a) > power(b);
    });
}

/// The bar hides its buttons, not itself: whether it shows is its own to say.
Vey_LayerCommand* runningCommandBar() {
    // Null if no scene runs, or if the child under that tag is absent or of another type.
    const Scene* scene = engine::runningScene();
    return scene ? dynamic_cast<Vey_LayerCommand*>(scene->getChildByTag(Tag::commandBar)) : nullptr;
}

}  // namespace

// Sorts positions and leaves the friend list itself untouched. Friends with powers 300 offline,
// 200 online and 500 online give the order 2, 1, 0.
FriendOrder inviteeOrder(const FriendList& friends) {
    FriendOrder order(friends.size());
    std::iota(order.begin(), order.end(), size_t{0});
    sortPeople(
        order, [&](size_t at) { return friends[at].isOnline(); },
        [&](size_t at) { return friends[at].fightPower; });
    return order;
}

void sortInvitees(std::vector<Vey_FamilyMember>& members) {
    sortPeople(
        members, [](const Vey_FamilyMember& m) { return m.online; },
        [](const Vey_FamilyMember& m) { return m.fightPower; });
}

// The pages

size_t Vey_SearchFriendDataSource::numberOfCells() const {
    return Zan_FriendManager::getInstance()->getArrayAdd().size();
}

Ref<Node> Vey_SearchFriendDataSource::tableCellAtIndex(int index) const {
    const auto& found = Zan_FriendManager::getInstance()->getArrayAdd();
    // A negative index turns into a huge unsigned one, so the single comparison below rejects it
    // as well as an index past the end.
    const auto at = static_cast<size_t>(index);
    return at < found.size() ? partyInviteRow(&found[at]) : nullptr;
}

// A change in the friend data only raises a flag; the sorting waits until the page is next
// prepared, so several changes in a row cost one sort.
Vey_GroupFriendDataSource::Vey_GroupFriendDataSource()
    : following_(Zan_FriendManager::getInstance()->changes().follow([this] { stale_ = true; })) {}

void Vey_GroupFriendDataSource::preReloadData() {
    // Reads and clears the flag in one step. With no change since the last time, the order stands
    // and the rows keep their places.
    if (std::exchange(stale_, false))
        order_ = inviteeOrder(Zan_FriendManager::getInstance()->getArrayFriend());
}

Ref<Node> Vey_GroupFriendDataSource::tableCellAtIndex(int index) const {
    // A row leads to a position in the order, and that to the friend: with the order 2, 1, 0, row
    // 0 shows friend 2.
    const size_t* at = elementAt(order_, index);
    // None, if the list has grown shorter since the order was built; its change redraws the page.
    const Zan_DataFriend* person =
        at ? elementAt(Zan_FriendManager::getInstance()->getArrayFriend(), *at) : nullptr;
    return person ? partyInviteRow(person) : nullptr;
}

// Gives the row in the sorted page, not the position in the friend list. 0 is the first row and
// also the answer for a role that isn't found. The bounds test skips positions left over from a
// longer list.
int Vey_GroupFriendDataSource::getIndexByRoleId(uint32_t roleID) const {
    const FriendList& friends = Zan_FriendManager::getInstance()->getArrayFriend();
    const auto found = std::ranges::find_if(
        order_, [&](size_t at) { return at < friends.size() && friends[at].roleID == roleID; });
    return found == order_.end() ? 0 : static_cast<int>(found - order_.begin());
}

// Rebuilt at every preparation, so new stamps and changes of membership show. The player is taken
// out, as nobody invites himself.
void Vey_UnionFriendDataSource::preReloadData() {
    members_ = ownUnionMembers();
    const uint32_t self = Zan_RoleData::getInstance()->getUID();
    std::erase_if(members_, [self](const Vey_FamilyMember& member) { return member.roleID == self; });
    if (!members_.empty()) sortInvitees(members_);
}

Ref<Node> Vey_UnionFriendDataSource::tableCellAtIndex(int index) const {
    const auto at = static_cast<size_t>(index);
    return at < members_.size() ? partyInviteRow(&members_[at]) : nullptr;
}

// The window

Vey_LayerGroupInvite::Vey_LayerGroupInvite() {
    // The bar's state has to be read before the next line hides it, or closing would restore the
    // hidden state.
    if (const Vey_LayerCommand* bar = runningCommandBar()) commandBarWasVisible_ = bar->getIsVisible();
    setCommandBarVisible(false);
    // page_ is the index into this array, so the order here must match the values of Page.
    sources_ = {std::make_unique<Vey_SearchFriendDataSource>(), std::make_unique<Vey_GroupFriendDataSource>(),
                std::make_unique<Vey_UnionFriendDataSource>()};
    loadLayout("ccbfiles/gui_team_addlist.ccbi");

    // These replies end the wait that a search or a refresh put up, and redraw whichever page is
    // open.
    onArrival(
        {FriendGetListReply::id, FriendGetAddListReply::id, FriendAddResult::id, FriendExploreReply::id},
        [this] {
            Zan_Message::removeALLMessage();
            dirty();
        });
    listen<GeneralTeamCreateResult>([this](const auto& reply) {
        Zan_Message::removeALLMessage();
        // Success stamps the selected person with the server's time; any other result writes 0.
        stampInvitation(reply.result == 1 ? serverTime() : 0);
    });
    listen<GeneralTeamInviteResult>([this](const auto& reply) {
        Zan_Message::removeALLMessage();
        stampInvitation(reply.result == generalTeamInviteSent ? serverTime() : 0);
    });
    // The window opens on the friends page. This comes last because it also sends a request, whose
    // reply needs the handlers above.
    OnFriendClick();
}

void Vey_LayerGroupInvite::bind(LayoutBinder& layout) {
    layout.member("m_pAddMenu", addMenu_);
    layout.member("m_pFriendMenu", friendMenu_);
    layout.member("m_pUnionMenu", unionMenu_);
    layout.member("m_pAddMenuItem", addItem_);
    layout.member("m_pFriendMenuItem", friendItem_);
    layout.member("m_pUnionMenuItem", unionItem_);
    layout.member("m_pNodeSearch", searchBar_);
    layout.member("Account", account_);
    layout.member("m_pSearchButton", search_);
    layout.member("m_pNodeList1", list1_);
    layout.member("m_pNodeList2", list2_);
    layout.member("m_pEmptyHint", emptyHint_);
    layout.button("OnAddClick", &Vey_LayerGroupInvite::OnAddClick);
    layout.button("OnFriendClick", &Vey_LayerGroupInvite::OnFriendClick);
    layout.button("OnUnionClick", &Vey_LayerGroupInvite::OnUnionClick);
    layout.button("OnSearchClick", &Vey_LayerGroupInvite::OnSearchClick);
    layout.button("OnRefreshClick", &Vey_LayerGroupInvite::OnRefreshClick);
    layout.button("onCloseClick", &Vey_LayerGroupInvite::onCloseClick);
}

void Vey_LayerGroupInvite::onResetWnd() {
    // The open page's own tab is disabled, so it can't be chosen again.
    addItem_->setEnabled(page_ != search);
    friendItem_->setEnabled(page_ != friends);
    unionItem_->setEnabled(page_ != unionMembers);
    searchBar_->setVisible(page_ == search);
    // Has to precede reload, which counts and draws the rows prepared here.
    sources_[page_]->preReloadData();
    reload();
}

void Vey_LayerGroupInvite::reload() {
    // The row callback keeps this plain pointer; the source itself belongs to sources_.
    Vey_GroupDataSouce* source = sources_[page_].get();
    list_.show(page_ == search ? list1_ : list2_, partyInviteRowSize(), source->numberOfCells(),
               [source](int index) { return source->tableCellAtIndex(index); });
    // A saved scroll position is applied to one rebuild only, since the flag is cleared as it is
    // read.
    if (std::exchange(needReset_, false)) list_.setScroll(offset_);
    // A page with nobody to invite says so rather than stand empty.
    const bool outOfUnion = page_ == unionMembers && !inUnion();
    emptyHint_->setText(outOfUnion ? "你还没有加入公会" : "这里还没有人");
    emptyHint_->setVisible(source->numberOfCells() == 0);
}

void Vey_LayerGroupInvite::showPage(Page page) {
    // Dropping needReset_ keeps the new page from taking over a scroll position saved for another.
    page_ = page;
    needReset_ = false;
    dirty();
}

// Both the friend data and the union data are told, since the same person may appear in either.
// Preparing the source again before the rebuild lets the union page fetch its members anew.
void Vey_LayerGroupInvite::stampInvitation(uint32_t time) {
    Zan_FriendManager::getInstance()->setLocalTime(selected_, time);
    noteOwnUnionMemberInvited(selected_, time);
    sources_[page_]->preReloadData();
    reload();
}

void Vey_LayerGroupInvite::OnAddClick() {
    showPage(search);
    // The page opens at once with the players already held, and the wait lasts until a reply
    // clears it.
    Zan_FriendManager::getInstance()->cs_friend_get_add_list();
    Zan_Message::showWait();
}

void Vey_LayerGroupInvite::OnFriendClick() {
    showPage(friends);
    // No wait is shown here: the friends already known can be used while the new list is on its
    // way.
    Zan_FriendManager::getInstance()->cs_friend_get_list(FriendListKind::friends);
}

void Vey_LayerGroupInvite::OnUnionClick() {
    // Nothing is requested, as the members come from the union data already held.
    showPage(unionMembers);
}

void Vey_LayerGroupInvite::OnSearchClick() {
    // Trimming comes before the test, so a name of blanks alone counts as empty and sends no
    // search.
    const std::string name = NSGameHelper::trim(account_->getText());
    if (name.empty()) return Zan_Message::showMessage(getText("20000318"));
    Zan_Message::showWait();
    Zan_FriendManager::getInstance()->cs_friend_explore(name);
}

void Vey_LayerGroupInvite::OnRefreshClick() {
    Zan_FriendManager::getInstance()->cs_friend_get_add_list();
    Zan_Message::showWait();
}

void Vey_LayerGroupInvite::onCloseClick() {
    // Puts back the visibility noted in the constructor, so a bar that was hidden before the
    // window opened stays hidden.
    if (runningCommandBar()) setCommandBarVisible(commandBarWasVisible_);
    popLayer(Reset::no);
}
