// A 3v3 match as a chain of duels: the loser of each round makes way for the next of his team.
#pragma once

#include "Game/battle/view/scenes/Zan_SceneGame.h"
#include "Game/pvp/data/startTeamBattle.h"
#include "Game/pvp/view/match3v3/Match3v3BattleNodes.h"

class Vey_GroupPvpFightScene final : public Zan_SceneGame {
public:
    explicit Vey_GroupPvpFightScene(GroupBattleSetup match);

    /// False, and nothing changes, for a round that a match cannot have.
    bool replayStartWithRound(int round);

private:
    void init() override;
    void bind(LayoutBinder& layout) override;
    void onMainMenuClick() override { onMainOver(); }
    /// A match without gains is one played again; the back key skips all of it.
    bool isReplay() const override { return !match_.gain; }
    void skipReplay() override { OneKeySkipClick(); }
    void onFieldTouched() override;
    void delayOver() override;

    void OneKeySkipClick();
    void resetTeamList();
    void markBeaten();
    void ready4NextRound();
    void showRound();
    void startRound();
    void showResult();

    GroupBattleSetup match_;
    /// From 1.
    size_t round_ = 0;
    /// How many of each team are beaten, which is also the index of the one who fights.
    size_t upperIndex_ = 0;
    size_t lowerIndex_ = 0;
    bool oneKeySkip_ = false;

    Member<Node> upperTeam_, lowerTeam_;
    Weak<Vey_Node3v3BattleHeadNode> upperHeads_, lowerHeads_;
    Weak<Node> resultWindow_;
};
