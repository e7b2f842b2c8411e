/*
 * Takes a new player from the choice of sex and name to the first loaded game data. The name is
 * checked by the server, the starter is picked in a layer on top, and then the role is created and
 * the starter registered, each step begun by the reply to the one before. This screen stays
 * beneath throughout, because it holds the name, sex_ and starter_ and listens for the replies.
 * The last reply adds Zan_SceneLoading, which takes over.
 */
#include "Game/login/view/Zan_SceneRoleCreate.h"

#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Format.h"
#include "Game/login/view/Vey_LayerSelectMonster.h"
#include "Game/login/view/Zan_SceneLoading.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/Vey_LayerFlipWindow.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/actions/Actions.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Menu.h"

namespace {

// Marks the slide's action, so that swap can tell whether a figure is still moving.
constexpr int movingTag = 4;
constexpr float moveSeconds = 0.1f;
constexpr float swipeDistance = 100;
constexpr float creationWaitSeconds = 30;

// The anchors sit inside the layout and the figures are children of the screen itself, so world
// coordinates are their common ground. An anchor without a parent gives the default point.
Point worldPositionOf(const Node& anchor) {
    return anchor.getParent() ? anchor.getParent()->toWorld(anchor.getPosition()) : Point{};
}

void moveOnto(Node& figure, const Node& anchor) {
    using namespace engine::actions;
    // A leftover action would go on pulling at the same position and scale, so it is stopped
    // first. Move and scale then run side by side for 0.1 seconds; the anchor's x scale serves for
    // the whole figure.
    figure.stopAllActions();
    figure.runAction(tagged(movingTag, spawn(moveTo(moveSeconds, worldPositionOf(anchor)),
                                             scaleTo(moveSeconds, anchor.getScaleX()))));
}

/// Tells the player what is wrong with a name that may not be sent.
bool checkUserName(std::string_view name) {
    const NameFault fault = faultOfRoleName(name);
    if (fault == NameFault::empty) {
        Zan_Message::showMessage("名字不能为空");
    } else if (fault != NameFault::none) {
        Zan_Message::showConfirm(
            {.title = "错误",
             .text = fault == NameFault::tooLong ? "您的名字太长了" : "含有非法字符，请修改您的名字"});
    }
    // True only for a name without fault; in the other cases the player has already been told, and
    // the caller just stops.
    return fault == NameFault::none;
}

}  // namespace

Zan_SceneRoleCreate::Zan_SceneRoleCreate() {
    // The order matters: loadLayout fills the members used below it, and both figures need their
    // nodes before swap looks for running actions on them.
    listenToReplies();
    loadLayout("ccbfiles/gui_role_create.ccbi");
    invite_->setVisible(Zan_ServerList::getInstance()->getIsShowCode());
    menu_->setSwallowsTouches(false);
    dropSixPerEmSpaces(*name_);
    dropSixPerEmSpaces(*inviteCode_);
    addFigure(male_, "ccbfiles/obj_role_creat_male.ccbi");
    addFigure(female_, "ccbfiles/obj_role_creat_female.ccbi");
    // The first swap also sets sex_, moves the female figure to the centre and fills in a first
    // name.
    swap(Sex::female);
    addFlipWindow();
}

Ref<Scene> Zan_SceneRoleCreate::scene() {
    return sceneWith(make<Zan_SceneRoleCreate>());
}

void Zan_SceneRoleCreate::bind(LayoutBinder& layout) {
    layout.member("Account", name_);
    layout.member("key", inviteCode_);
    layout.member("m_pNodeInvite", invite_);
    layout.member("m_pTouchSize", touchArea_);
    layout.member("menu", menu_);
    layout.member("m_pNodeRole", centre_);
    layout.member("m_pRoleLeft", male_.side);
    layout.member("m_pRoieRight", female_.side);
    layout.member("m_pNodeMale", male_.marker);
    layout.member("m_pNodeFemale", female_.marker);
    layout.button("onNodeClick", &Zan_SceneRoleCreate::swapToOther);
    layout.button("onMaleClicked", &Zan_SceneRoleCreate::onMaleClicked);
    layout.button("onFemaleClicked", &Zan_SceneRoleCreate::onFemaleClicked);
    layout.button("onRandomClicked", &Zan_SceneRoleCreate::randomName);
    layout.button("onNextStepClicked", &Zan_SceneRoleCreate::onNextStepClicked);
    layout.button("onCommitClicked", [] { logInfo("onCommitClicked"); });
}

// The figures

void Zan_SceneRoleCreate::addFigure(Figure& figure, std::string_view file) {
    // The outer node exists even if the picture fails to load, so swap can move it without a
    // check.
    figure.node = addChild(make<Node>());
    if (const Ref<Node> picture = loadResource(file)) figure.node->addChild(picture);
    figure.node->setPosition(worldPositionOf(*figure.side));
    figure.node->setScale(figure.side->getScaleX());
}

void Zan_SceneRoleCreate::addFlipWindow() {
    Node* holder = touchArea_->getParent();
    if (!holder) return;
    const auto flip = make<Vey_LayerFlipWindow>(swipeDistance);
    // The window joins the touch area's own parent, so size and position can be copied without
    // conversion.
    flip->setContentSize(touchArea_->getContentSize());
    flip->setPosition(touchArea_->getPosition());
    const auto onFlip = guarded(this, &Zan_SceneRoleCreate::swapToOther);
    // Both swipe directions do the same, as there are just two figures to change between.
    flip->setCallBack(onFlip, onFlip);
    holder->addChild(flip);
}

void Zan_SceneRoleCreate::swap(uint8_t sex) {
    // Refused before sex_ changes, so a tap in the middle of a slide cannot leave sex_ at odds
    // with the figure in the centre.
    if (male_.node->getActionByTag(movingTag) || female_.node->getActionByTag(movingTag)) return;
    sex_ = sex;
    const Figure* chosen = sex == Sex::male ? &male_ : &female_;
    // For Sex::male, male_ goes to centre_ and shows its marker, while female_ goes back to its
    // own side and hides hers.
    for (const Figure* figure : {&male_, &female_}) {
        moveOnto(*figure->node, figure == chosen ? *centre_ : *figure->side);
        figure->marker->setVisible(figure == chosen);
    }
    // Names depend on the sex, so a new one is drawn here, and it replaces whatever the player had
    // typed.
    randomName();
}

void Zan_SceneRoleCreate::onMaleClicked() {
    // Without this test a tap on the figure already chosen would draw another name over the one in
    // the box.
    if (sex_ != Sex::male) swap(Sex::male);
}

void Zan_SceneRoleCreate::onFemaleClicked() {
    if (sex_ != Sex::female) swap(Sex::female);
}

// The name

void Zan_SceneRoleCreate::randomName() {
    name_->setText(names_.randomName(sex_));
}

void Zan_SceneRoleCreate::onNextStepClicked() {
    const std::string& name = name_->getText();
    if (!checkUserName(name)) return;
    Zan_RoleData::getInstance()->setName(name);
    Zan_Message::showWait();
    cs_rolename_check(name);
}

void Zan_SceneRoleCreate::cs_rolename_check(const std::string& name) {
    // Listens for one request only: the reply's handler stops it, and another try at a name starts
    // it again.
    listen(&Zan_SceneRoleCreate::sc_rolename_check);
    send(RoleNameCheck{name});
}

void Zan_SceneRoleCreate::sc_rolename_check(const RoleNameCheckResult& reply) {
    Zan_Message::removeALLMessage();
    stopListening(RoleNameCheckResult::id);
    if (reply.result != RoleCreation::done) return Zan_Message::showResult(roleNameFailures, reply.result);
    // Reached only with an accepted name. The account itself is not created until a starter has
    // been picked.
    pushLayer(make<Vey_LayerSelectMonster>(), Push::onTop);
}

// The role, its starter and its first records

void Zan_SceneRoleCreate::listenToReplies() {
    listen(&Zan_SceneRoleCreate::sc_account_create);
    listen(&Zan_SceneRoleCreate::sc_role_select_ger);
    // Made first, so that it has the player's record by the time the SDK is told of it.
    Zan_RoleData::getInstance();
    // Served once: later role info must not report the role's creation to the SDK again.
    onArrival({RoleInfoReply::id}, [this] {
        stopListening(RoleInfoReply::id);
        Zan_SDKManager::getInstance()->createRole();
    });
    // Also served once, since a second reply would add a second Zan_SceneLoading beside the first.
    onArrival({GerPosListReply::id}, [this] {
        stopListening(GerPosListReply::id);
        addChild(make<Zan_SceneLoading>());
    });
}

void Zan_SceneRoleCreate::onMonsterSeleted(uint16_t typeID) {
    starter_ = typeID;
    // With a role already there, only the starter is still open. Otherwise starter_ waits until
    // sc_account_create sends it.
    if (Zan_ServerList::getInstance()->getisCreateRole()) return cs_role_select_ger(starter_);
    cs_account_create();
}

void Zan_SceneRoleCreate::cs_account_create() {
    Zan_Message::showWait(creationWaitSeconds);
    send(AccountCreate{name_->getText(), sex_});
}

void Zan_SceneRoleCreate::sc_account_create(const AccountCreateResult& reply) {
    Zan_Message::removeALLMessage();
    // Results beyond hasRole are shown as a bare number; the remaining failures get their text
    // from accountCreateFailures.
    if (reply.result > RoleCreation::hasRole)
        return Zan_Message::showMessage(format("训练师创建错误号：%d", reply.result));
    if (reply.result != RoleCreation::done)
        return Zan_Message::showResult(accountCreateFailures, reply.result);

    logInfo("训练师创建成功");
    // The account has its role now: a refused starter is picked again without making the role twice, and
    // the pick no longer leads back to naming it.
    Zan_ServerList::getInstance()->setisCreateRole(true);
    Zan_ServerList::getInstance()->setInviteCode(inviteCode_->getText());
    // Sends the starter kept by onMonsterSeleted, now that there is a role to receive it.
    cs_role_select_ger(starter_);
    Zan_Message::showWait();
}

void Zan_SceneRoleCreate::sc_role_select_ger(const RoleSelectGerResult& reply) {
    // A refused starter ends here: no data is requested, and the loading does not begin.
    if (!reportStarterResult(reply)) return;
    Zan_RoleData::getInstance()->cs_role_info();
    Zan_GerManager::getInstance()->cs_ger_info();
    // Asked last, because the reply to the position list is what opens the loading in
    // listenToReplies.
    Zan_TeamData::getInstance()->cs_ger_pos_list();
}
