/*
 * Builds the rows of the members window and the pop-up that manages one member. A row keeps a copy
 * of its data and is drawn from that, while the pop-up keeps an id and looks the member up at
 * every redraw, since his title or membership may change while it is open. Clicks send a request
 * through the union manager. For changes of title and expulsions the pop-up first listens for the
 * result and then sends; agreeing to or refusing a join request is sent without a listener in the
 * row, and the members window redraws on the result.
 */
#include "Common/net/Messaging.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/FeatureWindows.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/RoleLooks.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperLooks.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "Game/union/data/Zan_UnionManager.h"
#include "Game/union/view/members/Zan_LayerMemberManager.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace {

Zan_UnionManager& unions() {
    return *Zan_UnionManager::getInstance();
}

// Asked anew at each call, so a change in the player's own powers counts at the next redraw. The
// row's manage button and the pop-up's buttons are both decided from these rights.
UnionRights rights() {
    return {.changeOwner = unions().hasPower(UnionPower::changeOwner),
            .delMember = unions().hasPower(UnionPower::delMember),
            .changePower = unions().hasPower(UnionPower::changePower)};
}

// The online mark and the status text exclude each other. The time away is counted up to the
// server's clock, not the device's.
void showOnline(Node& online, Label& status, bool isOnline, uint32_t offlineTime) {
    online.setVisible(isOnline);
    status.setVisible(!isOnline);
    if (!isOnline) status.setText(offlineText(offlineTime, serverTime()));
}

bool isOwn(uint32_t roleID) {
    return roleID == Zan_RoleData::getInstance()->getUID();
}

}  // namespace

// A member's row

Zan_NodeUnionMember::Zan_NodeUnionMember(const Vey_FamilyMember& member, uint16_t serverID)
    : member_(member), serverID_(serverID) {
    loadLayout("ccbfiles/obj_union_members.ccbi");
}

Size Zan_NodeUnionMember::getUnitSize() const {
    return size_->getContentSize();
}

void Zan_NodeUnionMember::bind(LayoutBinder& layout) {
    layout.member("cellSize", size_);
    layout.member("roleIcon", icon_);
    layout.member("roleLevel", level_);
    layout.member("roleName", name_);
    layout.member("fightPower", power_);
    layout.member("m_pTitle", title_);
    layout.member("m_pActivePoint", activePoint_);
    layout.member("m_pActivePointHistory", activeHistory_);
    layout.member("m_pButtonManager", manager_);
    layout.member("m_pOnline", online_);
    layout.member("m_pStatus", status_);
    layout.member("m_pImpeachOwner", impeach_);
    layout.button("onRoleInfoClicked", &Zan_NodeUnionMember::onRoleInfoClicked);
    layout.button("onImpeachOwnerClicked", &Zan_NodeUnionMember::onImpeachOwnerClicked);
    layout.button("onManagerClicked", &Zan_NodeUnionMember::onManagerClicked);
}

void Zan_NodeUnionMember::onResetWnd() {
    level_->setText(shown::level(member_.roleLevel));
    name_->setText(member_.roleName);
    power_->setText(shown::count(member_.fightPower));
    title_->setText(titleText(member_.familyTitle));
    activePoint_->setText(shown::count(member_.leftContributionTime));
    activeHistory_->setText(shown::count(member_.contribution));
    NSGameHelper::setRoleIcon(icon_, member_.isMale, member_.headID, member_.title);
    showOnline(*online_, *status_, member_.online, member_.offlineTime);
    const Vey_FamilyMember* own = unions().getMyFamilyInfo();
    // Tests own before the next line dereferences it: without an own record both buttons stay
    // hidden. A row with serverID 7 hides them too, whatever the player's powers.
    const bool ownUnion = serverID_ == 0 && own;
    manager_->setVisible(ownUnion && mayManage(member_, *own, rights()));
    // Offered to others on the leader's row while he is offline, and then just if the manager lets
    // the player's own id impeach.
    impeach_->setVisible(ownUnion && !isOwn(member_.roleID) && member_.familyTitle == UnionTitle::leader &&
                         !member_.online && unions().queryCanImpeach(own->roleID));
}

// The own row does not react. Inside the members window the player's board opens over it; in any
// other window, such as another union's list, the server is asked for the player's details with
// the row's serverID.
void Zan_NodeUnionMember::onRoleInfoClicked() {
    if (isOwn(member_.roleID)) return;
    if (auto* window = findAncestor<Zan_LayerMemberManager>()) {
        return window->pushLayer(playerBoard(member_.roleName, member_.roleID, false), Push::onTop);
    }
    Zan_TeamData::getInstance()->cs_ger_view_other(member_.roleID, serverID_);
}

void Zan_NodeUnionMember::onManagerClicked() {
    auto* window = findAncestor<Zan_LayerMemberManager>();
    // The tag keeps a second pop-up from opening while one is up, which is why it is set below
    // before the pop-up is pushed.
    if (!window || window->getChildByTag(Zan_LayerMemberManager::panelTag)) return;
    const Ref<Zan_NodeMemberManangerPanel> panel = make<Zan_NodeMemberManangerPanel>(member_.roleID);
    panel->setTag(Zan_LayerMemberManager::panelTag);
    window->pushLayer(panel, Push::onTop);
}

void Zan_NodeUnionMember::onImpeachOwnerClicked() {
    // The lambda captures nothing of the row, so it still works if a redraw has replaced the row
    // before the player answers.
    Zan_Message::showConfirm({.title = "提示",
                              .text = "弹劾成功后，您将成为新的公会领袖，是否继续？",
                              .cancel = "取消",
                              .onOk = [] { unions().cs_family_owner_impeach(); }});
}

// The management pop-up. It keeps the member's id, and closes once he has left the union.

Zan_NodeMemberManangerPanel::Zan_NodeMemberManangerPanel(uint32_t roleID) : roleID_(roleID) {
    addChild(NSGameHelper::createDisableTouchLayer());
    loadLayout("ccbfiles/gui_union_manage_role.ccbi");
    // These messages can change the member or the player's powers. The redraw they cause is also
    // what closes the pop-up when the member is gone.
    redrawOn({FamilyUpdate::id, FamilyKickResult::id, FamilyGetMemberPowerReply::id});
}

void Zan_NodeMemberManangerPanel::bind(LayoutBinder& layout) {
    layout.member("m_pChangeOwner", changeOwner_);
    layout.member("m_pChangeLiOwner", changeTitle_);
    layout.member("m_pKick", kick_);
    layout.button("onCloseClick", [this] { popLayer(Reset::yes); });
    layout.button("onChangeOwnerClick", &Zan_NodeMemberManangerPanel::onChangeOwnerClick);
    layout.button("onChangeLiOwnerClick", &Zan_NodeMemberManangerPanel::onChangeLiOwnerClick);
    layout.button("onKickClick", &Zan_NodeMemberManangerPanel::onKickClick);
}

void Zan_NodeMemberManangerPanel::onResetWnd() {
    const Vey_FamilyMember* target = unions().getInfo().getMemberByUID(roleID_);
    if (!target) {
        // Expelled, here or by another: whatever the pop-up waited for has come.
        Zan_Message::removeALLMessage();
        return popLayer(Reset::yes);
    }
    const ManagementButtons buttons = managementButtons(unions().getMyFamilyInfo(), target, rights());
    changeOwner_->setEnabled(buttons.changeOwner);
    changeTitle_->setEnabled(buttons.changeTitle);
    kick_->setEnabled(buttons.kick);
    // One button both appoints and dismisses. Its text comes from here, but onChangeLiOwnerClick
    // picks the action from the member's title, so the two have to agree.
    changeTitle_->setTitle(getText(buttons.dismisses ? "20000114" : "20000115"));
}

// The question can outlast the pop-up, which closes by itself when the member leaves the union;
// guarded ties the lambda to the pop-up's life.
void Zan_NodeMemberManangerPanel::onChangeOwnerClick() {
    Zan_Message::showConfirm({.title = getText("20000116"),
                              .text = getText("20000117"),
                              .ok = getText("10000014"),
                              .cancel = getText("10000099"),
                              .onOk = guarded(this, [this] { changeTitle(handOver); })});
}

void Zan_NodeMemberManangerPanel::onChangeLiOwnerClick() {
    const Vey_FamilyMember* target = unions().getInfo().getMemberByUID(roleID_);
    // The title is read at the click, not at the last redraw. A deputy gives dismiss, 3; any other
    // title gives appoint, 2, and so does a member who is no longer found.
    changeTitle(target && target->familyTitle == UnionTitle::deputy ? dismiss : appoint);
}

// Sends any of the three actions and waits for the one result. The values of Action are cast
// straight to UnionAppointment, so renumbering them would send another order.
void Zan_NodeMemberManangerPanel::changeTitle(Action action) {
    Zan_Message::showWait();
    // Listens before the request goes out, so that the reply cannot come unheard.
    listen<FamilyChangeMemberPowerResult>([this, action](const FamilyChangeMemberPowerResult& reply) {
        stopListening(FamilyChangeMemberPowerResult::id);
        if (reply.result != 1) return;
        Zan_Message::removeALLMessage();
        // After an appointment or a dismissal the pop-up stays open and is redrawn with the new
        // title. A handover is entered in the manager's data and closes the pop-up.
        if (action != handOver) return dirty();
        unions().handOverLeadership(roleID_);
        popLayer(Reset::yes);
    });
    unions().cs_family_change_member_power(roleID_, static_cast<UnionAppointment>(action));
}

void Zan_NodeMemberManangerPanel::onKickClick() {
    Zan_Message::showConfirm({.title = getText("20000216"),
                              .text = getText("20000210"),
                              .ok = getText("10000014"),
                              .cancel = getText("10000099"),
                              .onOk = guarded(this, [this] {
                                  Zan_Message::showWait();
                                  // Set up once the player has confirmed, so a cancelled question
                                  // leaves no listener behind.
                                  listen<FamilyKickResult>([this](const FamilyKickResult& reply) {
                                      stopListening(FamilyKickResult::id);
                                      if (!reply.succeeded()) return;
                                      Zan_Message::removeALLMessage();
                                      popLayer(Reset::yes);
                                  });
                                  unions().cs_family_kick(roleID_);
                              })});
}

// A request's row

Zan_NodeUnionRequest::Zan_NodeUnionRequest(const Vey_FamilyReuest& request) : request_(request) {
    loadLayout("ccbfiles/obj_union_apply_members.ccbi");
}

void Zan_NodeUnionRequest::bind(LayoutBinder& layout) {
    layout.member("roleIcon", icon_);
    layout.member("roleLevel", level_);
    layout.member("roleName", name_);
    layout.member("fightPower", power_);
    layout.member("m_pOnline", online_);
    layout.member("status", status_);
    // Passes 0 as the server, the same value that the own union's member rows carry.
    layout.button("onRoleInfoClicked",
                  [this] { Zan_TeamData::getInstance()->cs_ger_view_other(request_.roleID, 0); });
    layout.button("onAgainClick", [this] {
        Zan_Message::showWait();
        unions().cs_family_agree_join(request_.roleID);
    });
    layout.button("onRefuseClick", [this] {
        Zan_Message::showWait();
        unions().cs_family_refuse_join(request_.roleID);
    });
}

void Zan_NodeUnionRequest::onResetWnd() {
    level_->setText(shown::level(request_.level));
    name_->setText(request_.roleName);
    power_->setText(shown::count(request_.fightPower));
    NSGameHelper::setRoleIcon(icon_, request_.isMale, request_.head, request_.title);
    showOnline(*online_, *status_, request_.isOnLine, request_.offLineTime);
}
