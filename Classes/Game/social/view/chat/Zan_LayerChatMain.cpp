/*
 * Puts the chat window over the running scene and keeps the button's mark in step with the
 * manager's flag for new messages. Pushed lines, whispers and voice notices raise the flag while
 * the window is closed, and a click lowers it. The flag lives in the manager, so each button reads
 * the same state when it redraws.
 */
#include "Game/social/view/chat/Zan_LayerChatMain.h"

#include "Game/player/data/Zan_RoleData.h"
#include "Game/social/data/Zan_ChatDataManager.h"
#include "Game/social/view/chat/Zan_LayerChatList.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "engine/core/Notifications.h"
#include "engine/scene/Director.h"

namespace {

/// Over the main scene's windows, under its pop-ups.
constexpr int chatZOrder = 6;

Zan_ChatDataManager& chat() {
    return *Zan_ChatDataManager::getInstance();
}

}  // namespace

void openChat(ChatChannel channel) {
    Scene* scene = engine::runningScene();
    // The tag given below is what this test finds, so a second call leaves the open window and its
    // channel alone.
    if (!scene || scene->getChildByTag(Tag::chatWindow)) return;
    scene->addChild(make<Zan_LayerChatList>(channel), chatZOrder, Tag::chatWindow);
}

Zan_LayerChatMain::Zan_LayerChatMain(ChatChannel opens) : opens_(opens) {
    listen<TalkWorldMessage>([this](const TalkWorldMessage& push) {
        if (runningSceneHas(Tag::chatWindow)) return;
        const ChatLines* lines = chat().getChatListByType(push.channel);
        const bool own = push.line.roleName == Zan_RoleData::getInstance()->getName();
        // The player's own lines raise no mark, nor does a push whose channel now ends in a
        // filtered line.
        if (!own && lines && !lines->empty() &&
            !chat().isFiltMessage(lines->back().roleName, lines->back().time))
            chat().setNewMessage(true);
        dirty();
    });
    // The chat store has taken the whispers in by now.
    onArrival({TalkGetWhisperReply::id}, [this] {
        if (runningSceneHas(Tag::chatWindow)) return;
        // An empty batch leaves the flag as it is, since other lines may have raised it.
        if (!chat().getWhisperBatch().empty()) chat().setNewMessage(true);
        dirty();
    });
    loadLayout("ccbfiles/obj_chat_btn.ccbi");
    // Asked last, when the listener for the reply and the layout with mark_ are in place.
    chat().cs_talk_get_whisper();
}

void Zan_LayerChatMain::bind(LayoutBinder& layout) {
    layout.member("m_pNodeChat", mark_);
    layout.button("onChatClick", &Zan_LayerChatMain::onChatClick);
}

void Zan_LayerChatMain::onEnter() {
    Zan_LayerWindow::onEnter();
    engine::observe(this, Zan_ChatDataManager::voiceNotification, [this](std::string_view) {
        if (runningSceneHas(Tag::chatWindow)) return;
        chat().setNewMessage(true);
        dirty();
    });
}

void Zan_LayerChatMain::onExit() {
    engine::stopObserving(this, Zan_ChatDataManager::voiceNotification);
    Zan_LayerWindow::onExit();
}

void Zan_LayerChatMain::onResetWnd() {
    mark_->setVisible(chat().hasNewMessage());
}

void Zan_LayerChatMain::onRecieveMessage() {
    chat().setNewMessage(true);
    dirty();
}

void Zan_LayerChatMain::onNoMessage() {
    chat().setNewMessage(false);
    dirty();
}

void Zan_LayerChatMain::onChatClick() {
    if (Zan_TutorialManager::getInstance()->checkDialog()) return;
    chat().setNewMessage(false);
    dirty();
    openChat(opens_);
}
