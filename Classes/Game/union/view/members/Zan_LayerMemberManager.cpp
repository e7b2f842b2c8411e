/*
 * Draws one list that holds either the own union's members or its join requests, and a second
 * window with another union's members. In the first, a click does not touch the list itself: it
 * changes the wanted tab, the sort key or an order, and calls dirty(). onResetWnd then takes
 * wanted_ over into shown_ and redraws buttons, badge and rows from the manager's present data.
 * The second window gets its members at construction and has nothing to switch or sort by hand.
 */
#include "Game/union/view/members/Zan_LayerMemberManager.h"

#include "Common/text/Format.h"
#include "Game/player/view/entries/EntryWnd.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"

namespace {

Zan_UnionManager& unions() {
    return *Zan_UnionManager::getInstance();
}

SortOrder flipped(SortOrder order) {
    return order == SortOrder::up ? SortOrder::down : SortOrder::up;
}

}  // namespace

// The tab is merely noted here. shown_ still holds noTab, so the first redraw sees a new tab and
// sets the scroll to the top.
Zan_LayerMemberManager::Zan_LayerMemberManager(int tab) : wanted_(tab) {
    loadLayout("ccbfiles/gui_union_members.ccbi");
    redrawOn({FamilyAgreeJoinResult::id, FamilyRefuseJoinResult::id, FamilyKickResult::id,
              FamilyLeaveResult::id, FamilyRequestListReply::id, FamilyUpdate::id,
              FamilyOwnerImpeachResult::id, FamilyChangeMemberPowerResult::id});
}

void Zan_LayerMemberManager::bind(LayoutBinder& layout) {
    layout.member("m_pNodeList", list_);
    layout.member("m_pMemberButton", memberTab_);
    layout.member("m_pCheckButton", checkTab_);
    layout.member("m_pNodeCheck", check_);
    layout.member("m_pNodeCheckNum", checkNum_);
    layout.member("m_pCheckNum", checkCount_);
    layout.member("m_pNodeMemberCommand", memberCommand_);
    layout.member("m_pNodeCheckCommand", checkCommand_);
    layout.member("m_pTimeSortMember", timeMember_);
    layout.member("m_pLevelSortMember", levelMember_);
    layout.member("m_pTitleSortMember", titleMember_);
    layout.member("m_pTimeSortRequest", timeRequest_);
    layout.member("m_pLevelSortRequest", levelRequest_);
    layout.button("onClosedClicked", [this] {
        if (auto* command = findAncestor<Zan_LayerUnionCommand>())
            command->goLayerType(Zan_LayerUnionCommand::unionMain, Ref<Zan_LayerWindow>{});
    });
    layout.button("onMemberClick", [this] { selectTab(members); });
    layout.button("onCheckClicked", [this] { selectTab(requests); });
    layout.button("onJoinTImeSortClick", [this] { onSortClick(time); });
    layout.button("onLevelSortClick", [this] { onSortClick(level); });
    layout.button("onTilteSortClick", [this] { onSortClick(title); });
    layout.button("onRefuseAllClick", &Zan_LayerMemberManager::onRefuseAllClick);
}

// Choosing a tab, even the one already shown, puts the sorting back to its start: by time, in the
// order up. Level and title start at down, so that the first click on either flips it to up, high
// to low.
void Zan_LayerMemberManager::selectTab(int tab) {
    wanted_ = tab;
    timeOrder_ = SortOrder::up;
    levelOrder_ = titleOrder_ = SortOrder::down;
    key_ = time;
    redrawIfDirty();
    dirty();
}

void Zan_LayerMemberManager::onResetWnd() {
    // Another tab's list starts at its top, not as far down as the one it replaces had been scrolled.
    const bool newTab = shown_ != wanted_;
    // Must come after newTab is worked out and before showLooks and showList, which go by shown_
    // and not by wanted_.
    shown_ = wanted_;
    const bool onRequests = shown_ == requests;
    memberCommand_->setVisible(!onRequests);
    checkCommand_->setVisible(onRequests);
    const size_t waiting = unions().getRequestList().size();
    checkNum_->setVisible(!onRequests && waiting > 0);
    checkCount_->setText(shown::count(waiting));
    fitBadge(*checkNum_, *checkCount_);
    check_->setVisible(unions().hasPower(UnionPower::addMember));
    showLooks();
    showList();
    // Redraws of the same tab, as after a reply or a sort click, leave the scroll where the player
    // had it.
    if (newTab) rows_.setScroll(0);
}

void Zan_LayerMemberManager::showLooks() {
    memberTab_->setSelected(shown_ == members);
    checkTab_->setSelected(shown_ == requests);
    // A sort button looks pressed while its order is the first one: high to low, or the latest first.
    timeMember_->setSelected(timeOrder_ == SortOrder::up);
    levelMember_->setSelected(levelOrder_ == SortOrder::up);
    titleMember_->setSelected(titleOrder_ == SortOrder::up);
    timeRequest_->setSelected(timeOrder_ == SortOrder::up);
    levelRequest_->setSelected(levelOrder_ == SortOrder::up);
}

// Each key keeps its own order while another is in use. From the start state, a click on level
// sorts it up and a second one down; a click on time flips its order from up to down at once.
void Zan_LayerMemberManager::onSortClick(Key key) {
    if (key == title && shown_ != members) return;
    SortOrder& order = key == time ? timeOrder_ : key == level ? levelOrder_ : titleOrder_;
    order = flipped(order);
    key_ = key;
    dirty();
}

// The lists are copies, sorted anew at each redraw: the manager's arrays change under an open window.
void Zan_LayerMemberManager::showList() {
    // Requests know two sortings. setWillEnterType changes the tab without resetting key_, so
    // title can still be set here; it then falls to the sorting by time.
    if (shown_ == requests) {
        std::vector<Vey_FamilyReuest> shown = unions().getRequestList();
        if (key_ == level) {
            sortByLevel(shown, levelOrder_);
        } else {
            sortByTime(shown, timeOrder_);
        }
        rows_.setSaysNothing("还没有入会申请");
        return rows_.show(list_, std::move(shown), [](const Vey_FamilyReuest& request) {
            return make<Zan_NodeUnionRequest>(request);
        });
    }
    std::vector<Vey_FamilyMember> shown = unions().getInfo().members;
    if (key_ == level) {
        sortByLevel(shown, levelOrder_);
    } else if (key_ == title) {
        sortByTitle(shown, titleOrder_);
    } else {
        sortByTime(shown, timeOrder_);
    }
    // rows_ serves both tabs, so the text for an empty request list has to be cleared, or it would
    // carry over to the members.
    rows_.setSaysNothing({});
    rows_.show(list_, std::move(shown),
               [](const Vey_FamilyMember& member) { return make<Zan_NodeUnionMember>(member, 0); });
}

void Zan_LayerMemberManager::onRefuseAllClick() {
    for (const Vey_FamilyReuest& request : unions().getRequestList())
        unions().cs_family_refuse_join(request.roleID);
    // Emptied after the loop, which takes the ids to refuse from this same list. The redraw then
    // shows no requests without waiting for the replies.
    unions().clearRequests();
    dirty();
}

// Another union's members

Zan_LayerCheckUnionMemberList::Zan_LayerCheckUnionMemberList(std::vector<Vey_FamilyMember> members,
                                                             uint16_t serverID)
    : members_(std::move(members)), serverID_(serverID) {
    loadLayout("ccbfiles/gui_union_checkmembers.ccbi");
    // Sorted once, since members_ does not change afterwards.
    sortByFightPower(members_);
}

void Zan_LayerCheckUnionMemberList::bind(LayoutBinder& layout) {
    layout.member("m_pNodeList", list_);
    layout.button("onClosedClicked", [this] { popLayer(Reset::no); });
}

void Zan_LayerCheckUnionMemberList::onResetWnd() {
    // members_ is passed without a move, because a later redraw needs it again.
    rows_.show(list_, members_, [serverID = serverID_](const Vey_FamilyMember& member) {
        return make<Zan_NodeUnionMember>(member, serverID);
    });
}
