/*
 * Decides which daily, level and title rewards are due, which rows their lists show and which dots
 * light up. What dueReward finds for the level kind can go through advanceLevelReward, which
 * brings it up to the trainer's present level, and the resulting value leads shownTemplate to its
 * row. The level table must rise by id, since the first step that fits is taken as the next one.
 */
#include "Game/events/data/RewardBarRules.h"

#include "Common/Lookup.h"

DueReward dueReward(const std::vector<DailyRewardValue>& states, DailyRewardKind kind,
                    const std::vector<RewardTemplete>& table) {
    if (const DailyRewardValue* state = findBy(states, &DailyRewardValue::type, kind))
        return {state->value, state->isGet};
    // With no state of this kind the first row stands in as not reached, or id 0 where the table
    // is empty.
    return {table.empty() ? uint8_t{0} : table.front().id, DailyRewardState::notReached};
}

DueReward advanceLevelReward(DueReward due, const std::vector<RewardTemplete>& levels, int roleLevel) {
    for (const RewardTemplete& step : levels) {
        const bool reached = roleLevel >= step.id;
        if (due.isGet == DailyRewardState::notReached && due.value == step.id && reached)
            return {due.value, DailyRewardState::claimable};
        // With steps 10, 20 and 30 and 10 claimed, a trainer at level 25 gets 20 as claimable, and
        // one at level 15 gets 20 as not reached.
        if (due.isGet == DailyRewardState::claimed && due.value < step.id)
            return {step.id, reached ? DailyRewardState::claimable : DailyRewardState::notReached};
    }
    // A claimable state, one whose step is still ahead, and a claimed one with no step after it
    // stay unchanged.
    return due;
}

const RewardTemplete* shownTemplate(const std::vector<RewardTemplete>& table, uint8_t value,
                                    DailyRewardKind kind) {
    if (const RewardTemplete* found = findBy(table, &RewardTemplete::id, value)) return found;
    if (table.empty()) return nullptr;
    // The pointer leads into the table, which must outlive it.
    return kind == DailyRewardKind::daily ? &table.back() : &table.front();
}

std::vector<RewardTemplete> siftLevelRewards(const std::vector<DailyRewardValue>& states,
                                             const std::vector<RewardTemplete>& levels) {
    std::vector<RewardTemplete> rows;
    for (const RewardTemplete& step : levels) {
        const bool passed = std::ranges::any_of(states, [&](const DailyRewardValue& state) {
            // The step that a state names counts as passed whatever its isGet says: value 20
            // leaves only 30 of the steps 10, 20 and 30.
            return state.type == DailyRewardKind::level && state.value >= step.id;
        });
        if (!passed) rows.push_back(step);
    }
    return rows;
}

// A table longer than thirty days goes round again from its thirtieth; a shorter one ends where it ends,
// where stepping back by 30 - N would never reach it.
std::vector<size_t> dailyRewardPositions(size_t tableSize, uint8_t value) {
    constexpr size_t month = 30;
    std::vector<size_t> positions;
    for (size_t row = 0; row < dailyRewardRows; ++row) {
        size_t position = row + value;
        // Positions count from 0. As far as the number of rows allows, a table of 35 with value 33
        // gives 33, 34, 30, 31, and a table of 30 with value 28 gives 28 and 29 and stops.
        if (tableSize > month) {
            while (position >= tableSize) position -= tableSize - month;
        }
        if (position >= tableSize) break;
        positions.push_back(position);
    }
    return positions;
}

RewardBarDots rewardBarDots(const std::vector<DailyRewardValue>& states,
                            const std::vector<RewardTemplete>& levels, int roleLevel) {
    RewardBarDots dots;
    bool levelSeen = false;
    for (const DailyRewardValue& state : states) {
        const bool claimable = state.isGet == DailyRewardState::claimable;
        switch (state.type) {
            case DailyRewardKind::daily: dots.daily |= claimable; break;
            case DailyRewardKind::title: dots.title |= claimable; break;
            case DailyRewardKind::level: {
                levelSeen = true;
                const bool nextReached = std::ranges::any_of(levels, [&](const RewardTemplete& step) {
                    // This lights the dot for a claimed state too, once the trainer has reached a
                    // later step: value 10, step 20, level 20.
                    return state.value < step.id && step.id <= roleLevel;
                });
                // A state marked not reached is compared with the present level again, so that
                // levelling up lights the dot without a new state.
                const bool dueReached = state.isGet == DailyRewardState::notReached && !levels.empty() &&
                                        state.value <= roleLevel;
                dots.level |= claimable || nextReached || dueReached;
                break;
            }
        }
    }
    // Without a level state the first step alone decides.
    if (!levelSeen && !levels.empty()) dots.level = roleLevel >= levels.front().id;
    return dots;
}
