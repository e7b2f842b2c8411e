// The editor of a personal mail: to whom, what, and a button that picks a friend as the recipient. It
// closes once the server has accepted the mail.
#pragma once

#include "Game/social/data/MailMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"

namespace engine {
class TextField;
}

class Zan_MailEdit : public Zan_LayerWindow {
public:
    /// Content beyond this many bytes is refused while typing.
    static constexpr size_t contentBytes = 84;

    explicit Zan_MailEdit(std::string_view recipient = {});

    void setRecipient(std::string_view name);
    /// For an editor that has its recipient already.
    void hideFriendButton();

private:
    void bind(LayoutBinder& layout) override;
    void OnClickSend();
    void OnClickFriend();
    void sc_mail_new(const MailNewResult& reply);

    Member<EditBox> recipient_;
    Member<Node> contentHolder_;
    Member<Node> friendButton_;
    Ref<engine::TextField> content_;
};
