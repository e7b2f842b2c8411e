// What the double battle's windows work out by themselves: how far the player is through his level, how
// old a record is, and a match seen from the other pair.
#pragma once

#include <optional>
#include <string>

#include "Game/battle/data/FightRecord.h"
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "Game/pvp/data/DoubleBattleTables.h"

/// The progress through a level of a tier: the points gained in it out of the points it spans.
struct TierProgress {
    /// The two highest tiers have no levels, and show the bare score.
    bool hasLevels = true;
    int64_t gained = 0;
    int64_t span = 0;
    /// 0 to 100; 0 when the level spans nothing.
    double percent = 0;

    bool isFull() const { return percent > 99.99999; }
};

/// None when the table has no tier at all.
std::optional<TierProgress> tierProgress(const DoubleBattleTables& tables, const Vey_DoubleBattleRole& role);

/// Whether a tier has levels to show.
constexpr bool tierHasLevels(int rankType) {
    return rankType != 6 && rankType != 7;
}

/// "Today" or "%d days ago", counted by whole hours and by the local hour of now.
std::string recordAgeText(int64_t now, int64_t timestamp, int localHourNow);

/// The record as the second pair sees it: every position on the other side, and the other pair won.
void turnRound(sc_fight& fight);
