// The small board of actions on another player, opened from his head in a chat row, a friend row, a mail,
// a horn message, a party or a union: mail, befriend, compare line-ups, mute, fight, invite to the union or
// to a party. It knows the player only by name and role id.
#pragma once

#include "Game/player/view/BoardHosts.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerChatBoard : public Zan_LayerWindow {
public:
    /// The caller pushes it onto its own window.
    static Ref<Zan_LayerChatBoard> create(std::string_view roleName, int32_t roleID);
    Zan_LayerChatBoard(std::string_view roleName, int32_t roleID);

    void setUnionButtonEnable(bool enable);
    void setAddFriendButtonEnable(bool enable);
    /// Opens the mail window with an editor addressed to the player. The board stays.
    void removeParent();

    const std::string& getRoleName() const { return roleName_; }
    int32_t getRoleID() const { return roleID_; }

private:
    void bind(LayoutBinder& layout) override;

    void onCloseClick() { popLayer(Reset::no); }
    void onMailClick();
    void onAddFriendClick();
    void onCompareClick();
    void onGagClick();
    void onPKClick();
    void onToUnionClick();
    void onToTeamClick();

    /// The nearest host of the road that comes first, or null.
    std::pair<Zan_LayerWindow*, ChatBoardHost::MailRoad> findMailRoad() const;
    /// Answers whether the mail window was made.
    bool openMailView();

    std::string roleName_;
    int32_t roleID_;
    Member<Label> name_;
    Member<Button> toUnion_, addFriend_, pk_, team_, gag_;
};

/// Whether the player's own member record in his union carries an office.
bool holdsUnionOffice();
