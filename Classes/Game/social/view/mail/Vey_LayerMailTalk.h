// A stored private conversation, one row a message: the other player's on the left, the player's own on
// the right.
#pragma once

#include "Game/social/data/Vey_MailMsgManager.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Widget.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerMailTalk : public Zan_LayerWindow {
public:
    explicit Vey_LayerMailTalk(Vey_MailMsgFile file);

    void setMsgFile(Vey_MailMsgFile file);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Vey_MailMsgFile file_;
    Member<Label> name_;
    Member<Node> container_;
    RowList list_;
};

class Vey_NodeMailTalkUnit : public Widget {
public:
    Vey_NodeMailTalkUnit(const Vey_MailMsgData& message, bool isOwn);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> leftTime_;
    Member<Label> rightTime_;
    Member<Label> content_;
};
