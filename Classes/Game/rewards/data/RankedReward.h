// A reward entry that also has a level and a rank, as the products of composing do.
#pragma once

#include "Game/player/data/RewardTempleteValue.h"
#include "Game/player/data/Vey_GerView.h"

/// A level or rank of 0 is not shown.
struct RankedReward : RewardTempleteValue {
    uint16_t level = 0;
    uint16_t rank = 0;

    static RankedReward from(const Vey_GerView& monster) {
        return {{RewardKind::monster, monster.typeID, 1}, monster.level, monster.rank};
    }
};

using RankedRewards = std::vector<RankedReward>;

inline RankedRewards withoutRanks(const RewardValues& values) {
    RankedRewards rewards;
    for (const RewardTempleteValue& value : values) rewards.push_back({value});
    return rewards;
}
