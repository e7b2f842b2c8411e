// The chat button: opens the chat, on the union's channel inside the union and on the world's elsewhere, and
// shows a mark while lines that the player has not seen are waiting.
#pragma once

#include "Game/social/data/ChatMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerChatMain : public Zan_LayerWindow {
public:
    /// The union's window places one that opens the union's channel.
    explicit Zan_LayerChatMain(ChatChannel opens = ChatChannel::world);

    void onRecieveMessage();
    void onNoMessage();

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onChatClick();

    ChatChannel opens_;
    Member<Node> mark_;
};

/// Opens the chat over the running scene, unless it is open.
void openChat(ChatChannel channel);
