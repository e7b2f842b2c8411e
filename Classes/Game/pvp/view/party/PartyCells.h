// The pieces of the party window: a member's head, and the three cells of its message list (a notice, a
// line of talk and an invitation that the player may answer until it runs out).
#pragma once

#include "Game/pvp/data/Zan_GroupMember.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerGroupMain;

/// A member's head in one of the five slots, or with index -1 the large head of the detail panel. An empty
/// slot offers to invite someone.
class Zan_GroupTrainerHead : public Zan_LayerWindow {
public:
    static constexpr int detailIndex = -1;

    static Ref<Zan_GroupTrainerHead> create(const Zan_GroupMember* member, bool present, int index);
    Zan_GroupTrainerHead(const Zan_GroupMember* member, bool present, int index);

    /// False locks an empty slot of a ranked party.
    void setEnable(bool enable);
    void setSelected();
    void setUnselected();

    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void showMember(const Zan_GroupMember& member);
    Vey_LayerGroupMain* partyWindow() const;

    void OnHeadClick();
    void OnaddClick();

    std::optional<Zan_GroupMember> member_;
    int index_ = 0;
    uint32_t roleID_ = 0;
    Member<Node> continueAnimation_, lockAnimation_, lockNode_, selectedNode_, leader_, viceLeader_;
    Member<Menu> headMenu_, addMenu_;
    Member<Sprite> head_, frame_;
    Member<MenuItem> headItem_, addItem_;
    Member<Label> name_;
};

/// A notice of what happened in the party.
class Vey_AuthorityMessageUnit : public Zan_LayerWindow {
public:
    static Ref<Vey_AuthorityMessageUnit> create(const Zan_InvitedInfo& info);
    explicit Vey_AuthorityMessageUnit(const Zan_InvitedInfo& info);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> message_;
};

/// A line of team talk, with the speaker's name.
class Vey_GroupChatUnit : public Zan_LayerWindow {
public:
    static Ref<Vey_GroupChatUnit> create(const Zan_InvitedInfo& info);
    explicit Vey_GroupChatUnit(const Zan_InvitedInfo& info);

private:
    void bind(LayoutBinder& layout) override;

    Member<Label> message_, name_;
    Member<Node> size_, holder_;
};

/// An invitation into another player's party, which runs out at its end time.
class Vey_NodeInvitedGroupUnit : public Zan_LayerWindow {
public:
    static Ref<Vey_NodeInvitedGroupUnit> create(const Zan_InvitedInfo* info);
    explicit Vey_NodeInvitedGroupUnit(const Zan_InvitedInfo* info);

    /// The size of every cell of the message list.
    Size getCellSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void tick(float seconds) override;
    void answer(uint8_t answer);

    void OnAgreeClick();
    void OnFruseClick();

    std::optional<Zan_InvitedInfo> info_;
    bool done_ = false;
    Member<Node> size_, textHolder_, buttons_, expired_, timeNode_;
    Member<Label> invitedName_, time_;
    Member<MenuItem> agree_, refuse_;
};

/// What a notice cell says; empty for a kind that has no notice.
std::string noticeText(const Zan_InvitedInfo& info);
