// A contact of the private chat: who he is, whether he is online, the last line and the unread count. A tap
// opens the conversation with him; in the conversation his row stays on top with a drawer that leads back.
#pragma once

#include <optional>

#include "Game/social/data/ChatMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_NodeChaterUnit : public Zan_LayerWindow {
public:
    /// Without a contact, an empty row for measuring.
    explicit Zan_NodeChaterUnit(std::optional<Zan_ChatList> contact = {}, bool drawerOpen = false);

    Size getNodeSize() const { return size_->getContentSize(); }
    uint32_t getRoleID() const { return contact_ ? contact_->roleID : 0; }

    void openChouTi();
    void onCloseClick();
    void onReciveSound(std::string_view channel);

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    /// The last whisper of this contact in the batch that came or went.
    void takeLastWhisper();
    /// Changes his entry of the contacts, and saves them.
    void updateContact(const std::function<void(Zan_ChatList&)>& change) const;

    std::optional<Zan_ChatList> contact_;
    bool drawerOpen_;
    bool onScreen_ = false;
    Member<Node> size_, drawer_, unreadMark_, arrowPlace_, voiceMark_;
    Member<Label> name_, lastMessage_, unread_, level_, online_, status_;
    Member<Sprite> head_;
    Member<MenuItem> openButton_;
};
