// The invitations: the player's own code and how to share it, the code of whoever invited the player
// (entered once), and the players whom this one invited, each of whom can be sent a mail.
#pragma once

#include "Game/social/data/InviteMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerInviteHelp : public Zan_LayerWindow {
public:
    Zan_LayerInviteHelp();

    static std::string getSelfCode();
    void cs_invite_input_invite_code(const std::string& code);
    void cs_invite_list();
    /// What the share buttons composed last.
    const std::string& getShareText() const { return shareText_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showInvitedCount();
    void composeShareText(int service);
    void onWeiBoSendClick();
    void onShowMessage();

    void sc_invite_input_invite_code(const InviteInputCodeResult& reply);
    void sc_invite_list(const InviteListReply& reply);

    Member<Label> code_;
    Member<Label> inviter_;
    Member<Label> invitedCount_;
    Member<Node> beforeCode_;
    Member<Node> afterCode_;
    Member<Node> codeEntered_;
    Member<Label> weChatShared_;
    /// What the layout says of the week's WeChat share before there is one.
    std::string weekPrompt_;
    std::string shareText_;
};

/// The players whom the player invited.
class Zan_LayerInvite : public Zan_LayerWindow {
public:
    explicit Zan_LayerInvite(std::vector<inviteData> invited);

private:
    void bind(LayoutBinder& layout) override;

    std::vector<inviteData> invited_;
    Member<Node> holder_;
    Member<Node> emptyHint_;
    RowList list_;
};

class Zan_LayerInviteUnite : public Zan_LayerWindow {
public:
    Zan_LayerInviteUnite();

    void setViteData(const inviteData& player);
    static Size getUnitSize();

private:
    void bind(LayoutBinder& layout) override;
    void onMailClick();

    inviteData player_;
    Member<Node> size_;
    Member<Label> name_;
    Member<Label> level_;
    Member<Node> hasPaid_;
    Member<Node> notPaid_;
    Member<Sprite> icon_;
};
