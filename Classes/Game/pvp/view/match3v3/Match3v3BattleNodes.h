// What the scene of a 3v3 match shows beside its duels.
#pragma once

#include "Game/pvp/view/match3v3/Match3v3Cells.h"

inline constexpr size_t team3v3Size = 3;

/// The heads of the player's team, in their fighting order.
class Vey_Node3v3BattleHeadNode : public Widget {
public:
    explicit Vey_Node3v3BattleHeadNode(const std::vector<Vey_3v3MatchMember2>& team,
                                       std::string_view layout = "ccbfiles/obj_battle_3v3team.ccbi");

    /// Marks the heads up to this one as fallen; -1 marks none.
    void setHeadDeadByIndex(int last);
    void setShowTitle(bool shown) { title_->setVisible(shown); }

private:
    void bind(LayoutBinder& layout) override;

    std::array<Member<Node>, team3v3Size> holders_;
    std::vector<Ref<Vey_3v3RoleIconUnit>> heads_;
    Member<Node> title_;
};

struct Vey_Node3v3BattleOtherHeadNode : Vey_Node3v3BattleHeadNode {
    explicit Vey_Node3v3BattleOtherHeadNode(const std::vector<Vey_3v3MatchMember2>& team)
        : Vey_Node3v3BattleHeadNode(team, "ccbfiles/obj_battle_3v3enemy.ccbi") {}
};

/// Announces a duel, and removes itself.
class Vey_NodeRoundAnimation : public Widget {
public:
    Vey_NodeRoundAnimation();

    void setPlayer(const Ref<Node>& upper, const Ref<Node>& lower);
    /// Plays nothing for a round that there cannot be.
    void runAnimationWithRound(int round);

private:
    void bind(LayoutBinder& layout) override;

    Member<Node> upper_, lower_;
    Ref<Timelines> timelines_;
};
