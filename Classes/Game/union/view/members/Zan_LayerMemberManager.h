// The union's members and, for a member who may admit players, the join requests: each a tab over one list,
// sorted by online time, level or title. A member's row leads to the management pop-up and to the
// impeachment of an absent leader; a request's row agrees or refuses. A member's board writes him a mail.
#pragma once

#include "Game/player/view/BoardHosts.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionRules.h"

class Zan_LayerMemberManager : public Zan_LayerWindow, public ChatBoardHost {
public:
    enum Tab { members = 0, requests = 1, noTab = 2 };
    /// The tag of the management pop-up over it.
    static constexpr int panelTag = 542;

    explicit Zan_LayerMemberManager(int tab);

    MailRoad getMailRoad() const override { return MailRoad::unionMembers; }
    int getWillEnterType() const { return wanted_; }
    void setWillEnterType(int tab) { wanted_ = tab; }

private:
    enum Key { time = 0, level = 1, title = 3 };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void selectTab(int tab);
    void onSortClick(Key key);
    void showList();
    void showLooks();
    void onRefuseAllClick();

    Member<Node> list_, check_, checkNum_, memberCommand_, checkCommand_;
    Member<Label> checkCount_;
    Member<MenuItem> memberTab_, checkTab_, timeMember_, levelMember_, titleMember_, timeRequest_,
        levelRequest_;
    RowList rows_;
    int shown_ = noTab;
    int wanted_;
    Key key_ = time;
    SortOrder timeOrder_ = SortOrder::up, levelOrder_ = SortOrder::down, titleOrder_ = SortOrder::down;
};

/// A member of the own union, or of another union shown read-only.
class Zan_NodeUnionMember : public Zan_LayerWindow {
public:
    /// `serverID` is that of another union's member; 0 for the own union, whose rows may be managed.
    Zan_NodeUnionMember(const Vey_FamilyMember& member, uint16_t serverID);

    uint16_t getServerID() const { return serverID_; }
    Size getUnitSize() const;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onRoleInfoClicked();
    void onManagerClicked();
    void onImpeachOwnerClicked();

    Vey_FamilyMember member_;
    uint16_t serverID_;
    Member<Node> size_, manager_, impeach_, online_;
    Member<Sprite> icon_;
    Member<Label> level_, name_, power_, title_, activePoint_, activeHistory_, status_;
};

/// Hand over the leadership, appoint or dismiss a second in command, or expel, for one member.
class Zan_NodeMemberManangerPanel : public Zan_LayerWindow {
public:
    explicit Zan_NodeMemberManangerPanel(uint32_t roleID);

private:
    enum Action { handOver = 1, appoint = 2, dismiss = 3 };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onChangeOwnerClick();
    void onChangeLiOwnerClick();
    void onKickClick();
    void changeTitle(Action action);

    uint32_t roleID_;
    Member<Button> changeOwner_, changeTitle_, kick_;
};

/// A player who asks to join.
class Zan_NodeUnionRequest : public Zan_LayerWindow {
public:
    explicit Zan_NodeUnionRequest(const Vey_FamilyReuest& request);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    Vey_FamilyReuest request_;
    Member<Node> online_;
    Member<Sprite> icon_;
    Member<Label> level_, name_, power_, status_;
};

/// The members of another union, from the ranking.
class Zan_LayerCheckUnionMemberList : public Zan_LayerWindow {
public:
    Zan_LayerCheckUnionMemberList(std::vector<Vey_FamilyMember> members, uint16_t serverID);

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    std::vector<Vey_FamilyMember> members_;
    uint16_t serverID_;
    Member<Node> list_;
    RowList rows_;
};
