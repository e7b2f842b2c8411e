/*
 * Builds the heads and message cells of the party window from the party's data. Each piece loads
 * its layout in its constructor and then fills the bound nodes; where there is nothing to show it
 * returns early, and the head and the invitation then leave their optional record unset, which
 * their handlers test before acting. Clicks find the party window among the ancestors, and a
 * selection or an answer marks it dirty so that it redraws. An invitation also follows the
 * server's clock on each tick until it is answered.
 */
#include "Game/pvp/view/party/PartyCells.h"

#include "Common/text/Format.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/data/TeamTalkTexts.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/pvp/view/party/Vey_LayerGroupInvite.h"
#include "Game/pvp/view/party/Vey_LayerGroupMain.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/RichBox.h"
#include "engine/controls/Menu.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Timelines.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

// How long the locking animation stays before the continuing one replaces it.
constexpr float lockSeconds = 2;
constexpr int invitationTag = 124;

/// The text goes into the holder at its top, as wide as the cell's text area.
void showRichText(Node& holder, const Node& area, std::string_view text) {
    // Old children go first, so a second call replaces the text instead of stacking another box on
    // it.
    holder.removeAllChildren();
    auto box = RichBox::create();
    box->setText(text, area.getContentSize());
    holder.addChild(box);
    box->setPosition({box->getPosition().x, 0});
}

}  // namespace

// The kind decides which name a sentence needs. Where the player removed or appointed someone,
// only the other name is used; where it was done to the player, only the actor's. For
// invitedSomeone the actor field holds the person invited.
std::string noticeText(const Zan_InvitedInfo& info) {
    using enum GroupInfoType;
    const std::string& actor = info.activityName;
    const std::string& other = info.unActivityName;
    switch (info.infoType) {
        case invitedSomeone: return format("您邀请%s加入队伍", actor);
        case accepted: return format("%s加入了队伍", actor);
        case refused: return format("%s拒绝了您的组队邀请", actor);
        case memberLeft: return format("%s离开了队伍", actor);
        case removedSomeone: return format("%s被您移出队伍", other);
        case wasRemoved: return format("您被%s移出了队伍", actor);
        // The person removed comes first: with actor A and other B, the notice says that B was
        // removed by A.
        case otherRemoved: return format("%s被%s移出了队伍", other, actor);
        case disbandedBySelf: return "您解散了队伍";
        case disbanded: return format("您的队伍被%s解散了", actor);
        case madeViceLeader: return "您现在可以邀请成员加入队伍了";
        case lostViceLeader: return "您失去了邀请成员的权限";
        case gaveLeadership: return format("您任命%s为新的队伍领袖", other);
        case gotLeadership: return format("%s任命您为新的队伍领袖", actor);
        case leaderChanged: return format("%s被%s任命为新的队伍领袖", other, actor);
        case brokeUp: return "您的队伍解散了";
        case enteredRanked: return "您的队伍进入了排位赛模式";
        case leftRanked: return "您的队伍退出了排位赛模式";
        // Talk also ends here, as it has a cell of its own; the notice cell takes an empty text as
        // a sign to leave its label alone.
        default: return "";
    }
}

// A member's head

Ref<Zan_GroupTrainerHead> Zan_GroupTrainerHead::create(const Zan_GroupMember* member, bool present,
                                                       int index) {
    return make<Zan_GroupTrainerHead>(member, present, index);
}

Zan_GroupTrainerHead::Zan_GroupTrainerHead(const Zan_GroupMember* member, bool present, int index) {
    loadLayout("ccbfiles/obj_team_head.ccbi");
    // An empty slot shows only the add menu. Since member_ stays unset, OnHeadClick does nothing
    // for it.
    if (!present || !member) {
        headItem_->setEnabled(false);
        head_->setVisible(false);
        name_->setText("");
        addMenu_->setVisible(true);
        return;
    }
    // The head keeps its own copy, so later clicks don't depend on the caller's pointer.
    member_ = *member;
    // Must be set before showMember, which reads it to decide whether the name shows.
    index_ = index;
    roleID_ = member->roleID;
    addMenu_->setVisible(false);
    showMember(*member);
}

void Zan_GroupTrainerHead::bind(LayoutBinder& layout) {
    layout.member("m_pContinueAnimation", continueAnimation_);
    layout.member("m_pLockAnimation", lockAnimation_);
    layout.member("m_pHeadMenu", headMenu_);
    layout.member("m_pLockNode", lockNode_);
    layout.member("m_pSelectedNode", selectedNode_);
    layout.member("m_pHead", head_);
    layout.member("IconFrame", frame_);
    layout.member("m_pHeadItemImage", headItem_);
    layout.member("m_pTeamMainOwner", leader_);
    layout.member("m_pTeamGeneralOwner", viceLeader_);
    layout.member("m_pName", name_);
    layout.member("m_pAddMenu", addMenu_);
    layout.member("m_pAddMenuItem", addItem_);
    layout.button("OnHeadClick", &Zan_GroupTrainerHead::OnHeadClick);
    layout.button("OnaddClick", &Zan_GroupTrainerHead::OnaddClick);
}

void Zan_GroupTrainerHead::showMember(const Zan_GroupMember& member) {
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    // The player's own picture comes from the role data, anyone else's from the member record.
    const uint32_t head = member.roleID == role->getUID() ? role->getHead() : member.roleHead;
    NSGameHelper::setRoleIcon(head_, member.roleSex == 1, head, member.roleTitle);
    name_->setText(member.roleName);
    // The large head of the detail panel goes without a name under it.
    name_->setVisible(index_ != detailIndex);
    setUnselected();
    const Zan_GroupData* party = Zan_GroupData::getInstance();
    leader_->setVisible(member.roleID == party->getTeamLeaderID());
    // Only an ordinary party sets this mark; in other types it stays as the layout drew it.
    if (party->getTeamType() == GroupType::ordinary)
        viceLeader_->setVisible(party->isViceLeader(member.roleID));
}

// Cancelling first keeps an unlock left from an earlier call from swapping the animations later.
// Locking again therefore starts the full two seconds anew.
void Zan_GroupTrainerHead::setEnable(bool enable) {
    timers().cancel("unlock");
    lockNode_->setVisible(!enable);
    headMenu_->setEnabled(enable);
    addMenu_->setEnabled(enable);
    if (enable) return;
    // The lock animation plays first; the timer then hides it and brings the continuing one. The
    // slot stays locked throughout, because the timer touches neither lockNode_ nor the menus.
    continueAnimation_->setVisible(false);
    lockAnimation_->setVisible(true);
    timelines()->play("Default Timeline");
    timers().once("unlock", lockSeconds, [this](float) {
        lockAnimation_->setVisible(false);
        continueAnimation_->setVisible(true);
    });
}

void Zan_GroupTrainerHead::onExit() {
    // The waiting callback works on this head's nodes, so it must not outlast the head's time on
    // stage.
    timers().cancel("unlock");
    Zan_LayerWindow::onExit();
}

void Zan_GroupTrainerHead::setSelected() {
    selectedNode_->setVisible(true);
}

void Zan_GroupTrainerHead::setUnselected() {
    selectedNode_->setVisible(false);
}

Vey_LayerGroupMain* Zan_GroupTrainerHead::partyWindow() const {
    return findAncestor<Vey_LayerGroupMain>();
}

void Zan_GroupTrainerHead::OnHeadClick() {
    Vey_LayerGroupMain* window = partyWindow();
    if (!window || !member_) return;
    // A slot head only selects itself and lets the window redraw. The detail head goes on to open
    // the member's board, except for the player's own.
    if (index_ != detailIndex) {
        window->setSelectedPos(index_);
        window->setSelectAction(true);
        setSelected();
        return window->dirty();
    }
    if (member_->roleID == Zan_RoleData::getInstance()->getUID()) return;
    window->pushLayer(playerBoard(member_->roleName, static_cast<int32_t>(member_->roleID)), Push::onTop);
}

void Zan_GroupTrainerHead::OnaddClick() {
    Vey_LayerGroupMain* window = partyWindow();
    if (!window) return;
    const Zan_GroupData* party = Zan_GroupData::getInstance();
    const uint32_t self = Zan_RoleData::getInstance()->getUID();
    // Outside a party anyone may invite. Inside one, only the leader or a vice leader passes;
    // another member gets the message and no window opens.
    if (party->isInParty() && self != party->getTeamLeaderID() && !party->isViceLeader(self))
        return Zan_Message::showMessage("您没有邀请的权限");
    const Ref<Vey_LayerGroupInvite> invitation = Vey_LayerGroupInvite::create();
    invitation->setTag(invitationTag);
    window->pushLayer(invitation, Push::onTop);
}

// A notice

Ref<Vey_AuthorityMessageUnit> Vey_AuthorityMessageUnit::create(const Zan_InvitedInfo& info) {
    return make<Vey_AuthorityMessageUnit>(info);
}

Vey_AuthorityMessageUnit::Vey_AuthorityMessageUnit(const Zan_InvitedInfo& info) {
    loadLayout("ccbfiles/obj_team_message.ccbi");
    if (const std::string text = noticeText(info); !text.empty()) message_->setText(text);
}

void Vey_AuthorityMessageUnit::bind(LayoutBinder& layout) {
    layout.member("m_pMessage", message_);
}

// A line of talk

Ref<Vey_GroupChatUnit> Vey_GroupChatUnit::create(const Zan_InvitedInfo& info) {
    return make<Vey_GroupChatUnit>(info);
}

Vey_GroupChatUnit::Vey_GroupChatUnit(const Zan_InvitedInfo& info) {
    loadLayout("ccbfiles/obj_team_chat.ccbi");
    // Any other kind leaves the cell as the layout drew it.
    if (info.infoType != GroupInfoType::talk) return;
    showRichText(*holder_, *size_, talkText(info.activityName, info.unActivityName));
}

void Vey_GroupChatUnit::bind(LayoutBinder& layout) {
    layout.member("m_pMessage", message_);
    layout.member("m_pName", name_);
    layout.member("m_pNodeSize", size_);
    layout.member("m_pNode", holder_);
}

// An invitation

Ref<Vey_NodeInvitedGroupUnit> Vey_NodeInvitedGroupUnit::create(const Zan_InvitedInfo* info) {
    return make<Vey_NodeInvitedGroupUnit>(info);
}

Vey_NodeInvitedGroupUnit::Vey_NodeInvitedGroupUnit(const Zan_InvitedInfo* info) {
    loadLayout("ccbfiles/obj_team_invite.ccbi");
    // Without an invitation info_ stays unset, which turns tick and both answers into no-ops.
    if (!info || !info->invitation) return;
    info_ = *info;
    // The holder is also the measure of the text's width here, unlike in the talk cell, which
    // measures by size_.
    showRichText(*textHolder_, *textHolder_, invitationText(info->invitation->member.roleName));
}

void Vey_NodeInvitedGroupUnit::bind(LayoutBinder& layout) {
    layout.member("m_pNodeSize", size_);
    layout.member("m_invitedIconNode", textHolder_);
    layout.member("m_pInvitedName", invitedName_);
    layout.member("m_pButtonNode", buttons_);
    layout.member("m_pOutNode", expired_);
    layout.member("m_pTimeTTF", time_);
    layout.member("m_pTimeNode", timeNode_);
    layout.member("m_pAgreeButton", agree_);
    layout.member("m_pFruseButton", refuse_);
    layout.button("OnAgreeClick", &Vey_NodeInvitedGroupUnit::OnAgreeClick);
    layout.button("OnFruseClick", &Vey_NodeInvitedGroupUnit::OnFruseClick);
}

Size Vey_NodeInvitedGroupUnit::getCellSize() const {
    return size_->getContentSize();
}

void Vey_NodeInvitedGroupUnit::tick(float seconds) {
    Zan_LayerWindow::tick(seconds);
    if (!info_ || !info_->invitation) return;
    // The difference is signed so that a time gone by comes out below zero. With an end time of
    // 1000, the server time 990 shows 10 seconds, 1000 still shows 0 with the buttons, and 1001
    // gives -1 and expires the cell.
    const int64_t remaining = static_cast<int64_t>(info_->invitation->endtime) - serverTime();
    if (remaining >= 0) {
        expired_->setVisible(false);
        timeNode_->setVisible(true);
        buttons_->setVisible(true);
        time_->setText(shown::count(remaining) + "秒后失效");
    } else if (!done_) {
        // The change to the expired look is made once; later ticks find done_ set and skip it.
        done_ = true;
        expired_->setVisible(true);
        timeNode_->setVisible(false);
        buttons_->setVisible(false);
    }
}

// Outside a party the choice goes to the server. Inside one nothing is sent, and accepting only
// tells the player that he already has a team. Either way the message leaves the party's list and
// the window redraws.
void Vey_NodeInvitedGroupUnit::answer(uint8_t choice) {
    if (!info_ || !info_->invitation) return;
    Zan_GroupData* party = Zan_GroupData::getInstance();
    const auto reply = static_cast<GroupAnswer>(choice);
    if (!party->isInParty()) {
        party->cs_generalteam_invite_response(reply, *info_->invitation);
        done_ = true;
    } else if (reply == GroupAnswer::accept) {
        Zan_Message::showMessage("您已经在队伍中");
    }
    // The request's number is read before info_ is cleared. Clearing it then stops the countdown
    // and makes a second click do nothing.
    party->removeMessage(info_->requestID);
    info_.reset();
    if (Vey_LayerGroupMain* window = findAncestor<Vey_LayerGroupMain>()) window->dirty();
}

void Vey_NodeInvitedGroupUnit::OnAgreeClick() {
    answer(static_cast<uint8_t>(GroupAnswer::accept));
}

void Vey_NodeInvitedGroupUnit::OnFruseClick() {
    answer(static_cast<uint8_t>(GroupAnswer::refuse));
}
