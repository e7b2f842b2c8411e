// How the matches of several players show their fights. Each has a battle scene of its own.
#pragma once

#include "Game/battle/data/FightRecord.h"
#include "Game/pvp/data/Vey_3v3MatchData.h"

/// The duels of a 3v3 match.
struct GroupBattleSetup {
    std::vector<sc_fight> fights;
    /// None for a replay.
    std::optional<Vey_3v3GainResult> gain;
    /// The lower team on the screen.
    std::vector<Vey_3v3MatchMember2> selfSide;
    std::vector<Vey_3v3MatchMember2> otherSide;

    /// Of a replay: whether any of the lower team still stands.
    bool won() const {
        return gain ? gain->isWin : !std::ranges::all_of(selfSide, &Vey_3v3MatchMember2::isDead);
    }
};

void startGroupBattle(GroupBattleSetup battle);

/// The fight of two pairs. In each array the first pair comes first.
struct DoubleBattleSetup {
    struct Trainer {
        std::string name;
        int level = 0;
    };

    sc_fight fight;
    std::array<uint8_t, 2> startEffects{};
    std::array<Trainer, 4> trainers;
    /// For the result window: a match's change of score, or a replay's win flag.
    int32_t resultValue = 0;
};

/// The kind is `doubleBattle` or `doubleBattleReplay`.
void startDoubleBattle(FightKind kind, DoubleBattleSetup battle);
