// The cells that show the players and the records of the 3v3 match.
#pragma once

#include "Game/pvp/data/Vey_3v3MatchData.h"
#include "Game/ui/view/Widget.h"

/// A member of the player's team, with its place in the fighting order.
class Vey_3v3MatchTeamMemberUnit : public Widget {
public:
    enum class Info { withheld, allowed };

    Vey_3v3MatchTeamMemberUnit(const Vey_3v3MatchMember& member, int order, Info info,
                               std::string_view layout = "ccbfiles/obj_3v3_myteamunit.ccbi");

    void setOrder(int order);
    void setFightPower(uint64_t power);
    void setDead(bool dead);
    /// A cell that the player carried away is not tapped when he lets it go.
    void setDragged(bool dragged) { dragged_ = dragged; }

private:
    void bind(LayoutBinder& layout) override;
    void onRoleInfoClicked();

    uint32_t roleId_;
    Info info_;
    Member<Sprite> head_, order_;
    Member<Label> level_, name_, power_;
    Member<Node> deadMark_, survivorMark_;
    bool dragged_ = false;
};

struct Vey_3v3MatchOtherTeamMemberUnit : Vey_3v3MatchTeamMemberUnit {
    Vey_3v3MatchOtherTeamMemberUnit(const Vey_3v3MatchMember& member, int order, Info info)
        : Vey_3v3MatchTeamMemberUnit(member, order, info, "ccbfiles/obj_3v3_enemyunit.ccbi") {}
};

/// A row of the ranking.
class Vey_3v3RankUnit : public Widget {
public:
    explicit Vey_3v3RankUnit(const Vey_3v3RankMember& member);

private:
    void bind(LayoutBinder& layout) override;

    uint32_t roleId_;
    Member<Sprite> head_, crown_;
    Member<NinePatch> background_;
    Member<Label> level_, name_, rank_, power_, score_;
};

/// A row of the player's own records, or of those in which one player beat three.
class Vey_3v3ReportUnit : public Widget {
public:
    explicit Vey_3v3ReportUnit(const Vey_3v3Record& record);
    explicit Vey_3v3ReportUnit(const Vey_1v3Record& record);

private:
    Vey_3v3ReportUnit(uint32_t time, std::vector<uint64_t> replayIds, bool own);
    void bind(LayoutBinder& layout) override;
    void onReplayClicked() const;

    std::vector<uint64_t> replayIds_;
    bool own_;
    Member<Label> time_, title_, result_, ownNames_, otherNames_, reward_;
    Member<Node> ownPanel_, story_;
};

/// A player's head: with the name, or in a battle with the place in the fighting order.
class Vey_3v3RoleIconUnit : public Widget {
public:
    enum class ShowModel { info, battle };

    Vey_3v3RoleIconUnit(ShowModel model, const Vey_3v3MatchMember& member, int order = 1);

    void setDead();

private:
    void bind(LayoutBinder& layout) override;

    ShowModel model_;
    uint32_t roleId_;
    Member<Sprite> head_;
    Member<Label> level_, order_, name_;
    Member<Node> deadMark_, orderBadge_, namePlate_;
};
