// The end of a 3v3 match: who of each team still stands, and what it paid.
#pragma once

#include "Game/battle/view/results/ResultWindow.h"
#include "Game/pvp/data/startTeamBattle.h"
#include "Game/pvp/view/match3v3/Match3v3BattleNodes.h"

class Vey_Layer3v3MatchResult : public ResultWindow {
public:
    Vey_Layer3v3MatchResult(const GroupBattleSetup& match, std::function<void()> watchAgain);

protected:
    explicit Vey_Layer3v3MatchResult(std::function<void()> watchAgain) : watchAgain_(std::move(watchAgain)) {}

    void bind(LayoutBinder& layout) override;
    void showTeams(const GroupBattleSetup& match);

private:
    struct Team {
        std::array<Member<Node>, team3v3Size> holders;
        Member<Label> power;

        template <class Cell>
        void show(const std::vector<Vey_3v3MatchMember2>& members) const;
    };

    void showGain(const Vey_3v3GainResult& gain);

    std::function<void()> watchAgain_;
    Team own_, other_;
    Member<Node> gains_, noGains_, rankKept_, rankChanged_;
    Member<Label> rank_, exp_, coins_, score_;
};

/// The same after a replay, which pays nothing.
class Vey_Layer3v3MatchReportResult : public Vey_Layer3v3MatchResult {
public:
    Vey_Layer3v3MatchReportResult(const GroupBattleSetup& match, std::function<void()> watchAgain);

private:
    void bind(LayoutBinder& layout) override;

    /// The lower team's, then the upper's.
    std::array<Member<Node>, 2> winMarks_, loseMarks_;
};
