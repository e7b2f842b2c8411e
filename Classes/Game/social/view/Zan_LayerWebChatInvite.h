// The invitation card that is shared through WeChat as a picture. It is never on the screen.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerWebChatInvite : public Zan_LayerWindow {
public:
    Zan_LayerWebChatInvite();

    void setInviteCode(std::string_view code);
    void setTextDetail(std::string_view text);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> code_;
    Member<Label> detail_;
    Member<Label> version_;
    Member<Node> backdrop_;
};
