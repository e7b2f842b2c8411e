/*
 * Offers the actions on one other player and hands each to the manager or function in charge of
 * it. The constructor loads the layout, which binds the buttons, and then greys out those that do
 * not apply. Mail is the involved one: findMailRoad() climbs the parents to learn which window the
 * board was opened from, and onMailClick() then opens the mail window through openMailView() and
 * clears away the windows that belong to that road.
 */
#include "Game/social/view/board/Zan_LayerChatBoard.h"

#include "Common/text/Format.h"
#include "Game/player/data/Zan_FriendManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/ownParty.h"
#include "Game/player/data/ownUnion.h"
#include "Game/player/data/pvpChallenges.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/mailWindows.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/Button.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Director.h"

namespace {

using MailRoad = ChatBoardHost::MailRoad;

// Does nothing when no scene is running.
void removeFromRunningScene(std::initializer_list<int> tags) {
    if (Scene* scene = engine::runningScene()) {
        for (const int tag : tags) scene->removeChildByTag(tag);
    }
}

/// The main scene, made anew in place of the running scene when there is none.
MainSceneLayer* mainSceneLayer() {
    if (MainSceneLayer* layer = MainSceneLayer::running()) return layer;
    Ref<Scene> scene = Zan_SceneMain::scene();
    if (!scene) return nullptr;
    // The Ref above keeps the new scene alive, so its layer can be looked up right after the
    // replacement.
    engine::director().replaceScene(scene);
    return scene->getChildByTag<MainSceneLayer>(Tag::mainScene);
}

}  // namespace

bool holdsUnionOffice() {
    // Without a record of his own, as when he is in no union, the player holds no office.
    const Vey_FamilyMember* own = ownUnionMember(Zan_RoleData::getInstance()->getUID());
    return own && own->familyTitle != UnionTitle::member;
}

Ref<Zan_LayerChatBoard> Zan_LayerChatBoard::create(std::string_view roleName, int32_t roleID) {
    return make<Zan_LayerChatBoard>(roleName, roleID);
}

Zan_LayerChatBoard::Zan_LayerChatBoard(std::string_view roleName, int32_t roleID)
    : roleName_(roleName), roleID_(roleID) {
    loadLayout("ccbfiles/gui_chat_functionlist.ccbi");
    name_->setText(roleName_);
    // The level that counts is the player's own, not that of the player on the board.
    pk_->setEnabled(Zan_RoleData::getInstance()->getLevel() >= freeFightLevel());
    const bool muted = Zan_ChatDataManager::getInstance()->isCheckIsInGAG(roleName_);
    gag_->setEnabled(!muted);
    setUnionButtonEnable(holdsUnionOffice());
    // The query's result is used only as a yes or no: whether a friend with this role id was
    // found.
    const bool friendAlready =
        Zan_FriendManager::getInstance()->queryFriendDataByRoleID(static_cast<uint32_t>(roleID));
    setAddFriendButtonEnable(!friendAlready);
    // A grey button takes no tap: its caption says why it is grey.
    if (friendAlready) addFriend_->setTitle("已是好友");
    if (muted) gag_->setTitle("已屏蔽");
}

void Zan_LayerChatBoard::bind(LayoutBinder& layout) {
    // The names must match those in the layout file. The constructor uses these members right
    // after loadLayout(), so they have to be bound by then.
    layout.member("m_pRoleName", name_);
    layout.member("m_pToUnionButton", toUnion_);
    layout.member("m_pAddFriendButton", addFriend_);
    layout.member("m_pPKButton", pk_);
    layout.member("m_pTeamButton", team_);
    layout.member("m_pGagButton", gag_);
    layout.button("onMailClick", &Zan_LayerChatBoard::onMailClick);
    layout.button("onAddFriendClick", &Zan_LayerChatBoard::onAddFriendClick);
    layout.button("onCompareClick", &Zan_LayerChatBoard::onCompareClick);
    layout.button("onGagClick", &Zan_LayerChatBoard::onGagClick);
    layout.button("onPKClick", &Zan_LayerChatBoard::onPKClick);
    layout.button("onToUnionClick", &Zan_LayerChatBoard::onToUnionClick);
    layout.button("onToTeamClick", &Zan_LayerChatBoard::onToTeamClick);
    layout.button("onCloseClick", &Zan_LayerChatBoard::onCloseClick);
}

void Zan_LayerChatBoard::setUnionButtonEnable(bool enable) {
    toUnion_->setEnabled(enable);
}

void Zan_LayerChatBoard::setAddFriendButtonEnable(bool enable) {
    addFriend_->setEnabled(enable);
}

void Zan_LayerChatBoard::onAddFriendClick() {
    Zan_Message::showWait();
    Zan_FriendManager::getInstance()->cs_friend_add(static_cast<uint32_t>(roleID_));
}

void Zan_LayerChatBoard::onCompareClick() {
    Zan_TeamData::getInstance()->cs_ger_view_other(static_cast<uint32_t>(roleID_), 0);
}

void Zan_LayerChatBoard::onGagClick() {
    Zan_ChatDataManager::getInstance()->cs_gag_one(roleName_);
    // What he says from now on is hidden; the player is told so, since nothing else on the screen changes.
    Zan_Message::showMessage(format("已屏蔽%s，此后的发言不再显示", roleName_));
    popLayer(Reset::yes);
}

void Zan_LayerChatBoard::onPKClick() {
    challengeToFreeFight(roleID_, roleName_);
}

void Zan_LayerChatBoard::onToUnionClick() {
    inviteIntoOwnUnion(static_cast<uint32_t>(roleID_));
}

void Zan_LayerChatBoard::onToTeamClick() {
    // The role id is signed here and the player's uid is not, hence the cast before comparing
    // them.
    if (static_cast<uint32_t>(roleID_) == Zan_RoleData::getInstance()->getUID())
        return Zan_Message::showMessage("不能邀请自己。");
    inviteToParty(static_cast<uint32_t>(roleID_), roleName_);
}

// The mail road

std::pair<Zan_LayerWindow*, ChatBoardHost::MailRoad> Zan_LayerChatBoard::findMailRoad() const {
    // The second value is only a placeholder and counts for nothing while the window is null.
    std::pair<Zan_LayerWindow*, MailRoad> found{nullptr, MailRoad::mailWindow};
    for (Node* node = getParent(); node; node = node->getParent()) {
        const auto* host = dynamic_cast<const ChatBoardHost*>(node);
        // The road with the lowest enum value wins, wherever it stands among the parents. On a tie
        // the host found first, which is the nearer one, stays, because an equal road is skipped
        // too.
        if (!host || (found.first && host->getMailRoad() >= found.second)) continue;
        // A host that is no Zan_LayerWindow leaves the window null, so the next host up is taken
        // whatever its road.
        found = {dynamic_cast<Zan_LayerWindow*>(node), host->getMailRoad()};
    }
    return found;
}

void Zan_LayerChatBoard::onMailClick() {
    const auto [host, road] = findMailRoad();
    // With no host among the parents a tap on mail does nothing.
    if (!host) return;
    // The steps below take down windows that may hold the last reference to this board, while its
    // own method is still running.
    const Ref<Zan_LayerChatBoard> keep{this};
    switch (road) {
        case MailRoad::doubleMatch:
            // When the mail window can't be made, the match window and the overlays stay as they
            // are.
            if (!openMailView()) return;
            host->popLayer(Reset::yes);
            return removeFromRunningScene({Tag::socialOverlay, Tag::partyWindow});
        case MailRoad::partyWindow:
            if (openMailView()) removeFromRunningScene({Tag::socialOverlay, Tag::partyWindow});
            return;
        case MailRoad::chatWindow:
        case MailRoad::hornWindow:
            if (openMailView()) removeFromRunningScene({Tag::socialOverlay});
            // The host window goes whether or not the mail window was opened; the overlay goes
            // only if it was.
            return host->removeFromParent();
        case MailRoad::friendWindow:
        case MailRoad::unionMembers: return removeParent();
        case MailRoad::mailWindow:
            host->pushLayer(createMailEditor(roleName_), Push::onTop);
            return removeParent();
    }
}

void Zan_LayerChatBoard::removeParent() {
    openMailView();
}

bool Zan_LayerChatBoard::openMailView() {
    // This may replace the running scene, so the scene helpers used later act on the new one.
    MainSceneLayer* main = mainSceneLayer();
    if (!main) return false;
    // The editor is made before the screen changes, while the board and its roleName_ are certain
    // to be there, and the Ref holds it until it is pushed.
    const Ref<Zan_LayerWindow> editor = createMailEditor(roleName_);
    // Only a layer that is a Zan_SceneMain is switched to the page; any other main layer goes
    // straight on to the mail view.
    if (auto* scene = dynamic_cast<Zan_SceneMain*>(main)) scene->enterLayer(MainScreen::page, 7);
    const Ref<Zan_LayerWindow> view = createMailView();
    if (!view) return false;
    // The view is put into the main layer first and gets the editor on top of it afterwards.
    main->replaceSubLayer(view, true);
    view->pushLayer(editor, Push::onTop);
    // Comes last, so a failure above leaves the overlay in place.
    removeFromRunningScene({Tag::socialOverlay});
    return true;
}
