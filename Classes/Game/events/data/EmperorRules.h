// What the emperor's window works out: which of the five sign-in boxes stands where, and the rewards that a
// sign-in or the box brings.
#pragma once

#include "Game/events/data/ActivityMessages.h"
#include "Game/player/data/RewardTempleteValue.h"

inline constexpr int emperorBoxCount = 5;

/// The pictures of a box, as the box table names them.
enum class KingBoxState : uint16_t { unopen = 1, open = 2, empty = 3 };

/// The box that the sign-in reaches: the next one while today's sign-in is due, else the last one signed;
/// 0 without an emperor.
int emperorBoxPosition(const Zan_MoneySignEmperor& emperor);

struct KingBoxLook {
    KingBoxState state = KingBoxState::unopen;
    bool enabled = false;
};

/// Box `day` from 1. With no box reached, the first is the one to tap.
KingBoxLook kingBoxLook(const Zan_MoneySignEmperor& emperor, int day);

/// Stops at a kind that it does not know, keeping those before it.
RewardValues emperorRewardValues(const std::vector<EmperorReward>& rewards);
