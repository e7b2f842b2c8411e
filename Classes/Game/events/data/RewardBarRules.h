// The reward bar's rules: which reward is due for the daily, level and title rewards, what their lists
// show, and where the red dots go.
#pragma once

#include <optional>

#include "Game/items/data/DailyRewardMessages.h"
#include "Game/items/data/ItemTables.h"

/// What a reward window shows on top.
struct DueReward {
    uint8_t value = 0;
    DailyRewardState isGet = DailyRewardState::notReached;
};

/// The first state of the kind, else the table's first template, not reached.
DueReward dueReward(const std::vector<DailyRewardValue>& states, DailyRewardKind kind,
                    const std::vector<RewardTemplete>& table);
/// A level reward moves on to the next step that the trainer's level has reached.
DueReward advanceLevelReward(DueReward due, const std::vector<RewardTemplete>& levels, int roleLevel);
/// The template with the value's id, or the table's fallback: the last for the daily rewards, else the
/// first. Null for an empty table.
const RewardTemplete* shownTemplate(const std::vector<RewardTemplete>& table, uint8_t value,
                                    DailyRewardKind kind);
/// The level steps above every level state's value.
std::vector<RewardTemplete> siftLevelRewards(const std::vector<DailyRewardValue>& states,
                                             const std::vector<RewardTemplete>& levels);

/// The daily list's rows: 29, from the value on; a table that runs out ends the list.
inline constexpr int dailyRewardRows = 29;
std::vector<size_t> dailyRewardPositions(size_t tableSize, uint8_t value);

struct RewardBarDots {
    bool daily = false;
    bool level = false;
    bool title = false;
    bool any() const { return daily || level || title; }
};

RewardBarDots rewardBarDots(const std::vector<DailyRewardValue>& states,
                            const std::vector<RewardTemplete>& levels, int roleLevel);
