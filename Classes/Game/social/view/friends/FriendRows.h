// The rows that draw one person each in the friend window's tables and in the party invitation window: a
// friend with the energy gift and the homeland, a person to add, remove or invite, and a friend whose gift
// waits to be collected. Each keeps a copy of the person's record and redraws from it.
#pragma once

#include <array>
#include <optional>

#include "Game/player/data/UnionMember.h"
#include "Game/player/data/Zan_DataFriend.h"
#include "Game/ui/PendingRequest.h"
#include "Game/ui/view/Zan_LayerWindow.h"

/// What the rows share: the copy of the person, his head, name, level and fight power, the node that
/// gives the row's size, and the action board that a tap on the head opens.
class FriendRow : public Zan_LayerWindow {
public:
    Size getNodeSize() const;

protected:
    /// Binds the shared members, the size node by its name in the row's layout.
    void bindPerson(LayoutBinder& layout, std::string_view sizeNode);
    /// The level by its pattern ("%d", "Lv.%d").
    void showPerson(std::string_view levelPattern);
    virtual void onRoleInfoClicked();

    std::optional<Zan_DataFriend> person_;
    Member<Node> size_;
    Member<Sprite> roleIcon_;
    Member<Label> level_, name_, power_;
};

/// A friend on the friends tab, or a receiver to pick in mail mode.
class Vey_NodeFriendInformation : public FriendRow {
public:
    static Ref<Vey_NodeFriendInformation> create(const Zan_DataFriend* person);
    Vey_NodeFriendInformation();

    void setData(const Zan_DataFriend* person);
    void setIsMail(bool isMail);
    void setStar(unsigned char star);
    /// The harvest marks of the friend's homeland, which come and go with the server clock.
    void updateAddStatus();
    static Size getUISize();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;
    void showGift(const Zan_DataFriend& person);
    void showPet(const Zan_DataFriend& person);

    void onSendEnergyClicked();
    void onGoFriendHomeClicked();
    void onMailClicked();

    bool mail_ = false;
    Member<Node> nodeMail_, nodeSend_, homeland_;
    Member<Sprite> levelBack_, monster_, monsterFrame_, gold_, badge_, giftIcon_;
    std::array<Member<Sprite>, 7> stars_;
    Member<Label> sendText_;
    Member<MenuItem> headInfo_, send_, goHome_;
    Member<Button> mailButton_;
    PendingRequest sending_;
};

/// A person with one action: add (mode 1), delete (mode 2) or mail (mode 3); in the invite-to-party variant
/// the add button invites a friend, a searched player or a union member to the party.
class Vey_NodeFriendInvite : public FriendRow {
public:
    enum Mode { add = 1, remove = 2, mail = 3 };

    static Ref<Vey_NodeFriendInvite> create(const Zan_DataFriend* person, bool invitesToParty);
    static Ref<Vey_NodeFriendInvite> createFamilyMember(const Vey_FamilyMember* member);
    Vey_NodeFriendInvite();

    void setData(const Zan_DataFriend* person);
    void setFamilyData(const Vey_FamilyMember* member);
    void setMode(int mode);
    virtual bool getIsInvitedGroup() const { return invitesToParty_; }
    virtual void setIsInvitedGroup(bool invitesToParty) { invitesToParty_ = invitesToParty; }
    static Size getUISize();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void updateMode();
    void showOffline(uint32_t since);
    void inviteToParty(uint32_t roleID, const std::string& name);
    void addFriend();
    void tryDeleteFriend();

    void onAddClicked();
    void onDelClicked();
    void onMailClicked() {}
    void onRoleInfoClicked() override;

    std::optional<Vey_FamilyMember> member_;
    int mode_ = add;
    bool invitesToParty_ = false;
    uint32_t deleting_ = 0;
    Member<Node> nodeAdd_, nodeDel_, nodeMail_;
    Member<Label> status_, invite_, online_;
    Member<MenuItem> addButton_, delButton_, mailButton_;
};

/// A friend whose energy gift waits, with a collect button.
class Vey_NodeFriendReceiveLife : public FriendRow {
public:
    static Ref<Vey_NodeFriendReceiveLife> create(const Zan_DataFriend* person);
    Vey_NodeFriendReceiveLife();

    void setData(const Zan_DataFriend* person);
    static Size getUISize();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onGiveEnergyClicked();

    Member<Sprite> levelBack_;
    Member<Label> status_;
    Member<MenuItem> headInfo_, collect_;
};

/// The name, and the location in brackets when there is one.
std::string nameWithLocation(const Zan_DataFriend& person);
/// Whether the friend list, and the VIP level's limit, leave room for one more friend; if not, the player
/// is told why.
bool mayAddFriend(uint32_t roleID);
