/*
 * Puts the chat button on a raid's map and swaps the main scene's sub layer for that raid's chat
 * on a press. The base class listens for the war's end and for new talk, and draws its mark from
 * the count that the raid's manager keeps. The subclasses turn a mode number into a raid and build
 * the matching chat window.
 */
#include "Game/raids/view/chat/RaidChatButtons.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/view/chat/RaidTeamChat.h"

RaidChatButton::RaidChatButton(RaidKind kind) : kind_(kind) {
    const RaidDescription& raid = RaidManager::of(kind).description();
    onArrival({raid.warEndPush}, [this] {
        ended_ = true;
        dirty();
    });
    redrawOn({raid.talk.reply});
    loadLayout("ccbfiles/obj_chat_btn.ccbi");
}

void RaidChatButton::bind(LayoutBinder& layout) {
    layout.member("m_pNodeChat", mark_);
    layout.button("onChatClick", &RaidChatButton::onChatClick);
}

void RaidChatButton::onResetWnd() {
    mark_->setVisible(RaidManager::of(kind_).getMessageCount() != 0);
}

void RaidChatButton::onChatClick() {
    if (ended_) return;
    // The count is cleared before the chat opens, so the lines it is about to show no longer count
    // as unread.
    RaidManager::of(kind_).setMessageCount(0);
    NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(createChat());
}

// Each mode other than twinsMode means the Dragon raid, here and in createChat alike, so the
// button's messages and its chat belong to the same raid.
Vey_LayerDragonChatBtn::Vey_LayerDragonChatBtn(int mode)
    : RaidChatButton(mode == twinsMode ? RaidKind::twins : RaidKind::dragon), mode_(mode) {}

Ref<Zan_LayerWindow> Vey_LayerDragonChatBtn::createChat() {
    if (mode_ == twinsMode) return make<Vey_LayerTwinsChat>();
    return make<Vey_LayerDragonChat>();
}

Vey_NodeKarosChatBtn::Vey_NodeKarosChatBtn(int kind)
    : RaidChatButton(kind == galacticaMap ? RaidKind::galactica : RaidKind::karos), kind_(kind) {}

Ref<Zan_LayerWindow> Vey_NodeKarosChatBtn::createChat() {
    if (kind_ == galacticaMap) {
        auto chat = make<Vey_LayerGalaticaChat>(CampChatPage::chat);
        chat->setType(CampChatType::map);
        return chat;
    }
    auto chat = make<Vey_LayerKarosChat>(CampChatPage::chat);
    // The type decides where closing the chat leads: robWindow can go back to the rob window, map
    // goes to the map.
    chat->setType(kind_ == karosRobWindow ? CampChatType::robWindow : CampChatType::map);
    return chat;
}

Ref<Zan_LayerWindow> createRaidChatButton(RaidKind kind) {
    switch (kind) {
        case RaidKind::dragon: return make<Vey_LayerDragonChatBtn>(Vey_LayerDragonChatBtn::dragonMode);
        case RaidKind::twins: return make<Vey_LayerDragonChatBtn>(Vey_LayerDragonChatBtn::twinsMode);
        case RaidKind::galactica: return make<Vey_NodeKarosChatBtn>(Vey_NodeKarosChatBtn::galacticaMap);
        case RaidKind::karos: break;
    }
    return make<Vey_NodeKarosChatBtn>(Vey_NodeKarosChatBtn::karosMap);
}
