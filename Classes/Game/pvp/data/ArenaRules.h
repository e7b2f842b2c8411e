// The arena's rules that its windows show: the daily reward of a rank and the time of the next reward.
#pragma once

#include <cstdint>

struct ArenaRankReward {
    int points = 0;
    int reputation = 0;
    int coin = 0;
};

/// Rank 0, before the first list, counts as a rank below every row.
ArenaRankReward arenaRankReward(uint16_t rank);

/// The next midnight of the day's start in UTC read as local time, strictly after the moment.
int64_t nextArenaRewardTime(int64_t now);

/// The challenges that the time's recovery fills up to.
inline constexpr int arenaChallengeCap = 15;
