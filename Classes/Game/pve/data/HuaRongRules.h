// What the Hua Rong windows work out from the run, and the texts that sum it up.
#pragma once

#include "Game/player/data/Zan_RewardData.h"
#include "Game/pve/data/Zan_EventData2.h"

int floorsPassed(const Zan_EventData2& run);
/// A star from the server as one of the four difficulties; 0 counts as 1.
uint8_t knownStar(int star);

/// The box when the event's time is over. The two windows have different words for the run.
std::string timeOverText(const Zan_EventData2& run, std::string_view activity);
std::string lostRunText(const Zan_EventData2& run);

/// The courage target after that many of the route's steps, up or down. It stays as it is where that would
/// pass 0 or the route's ceiling. Routes count from 0.
int32_t stepCourageTarget(int32_t target, size_t route, int steps);

/// The last floor of the tier of ten that lies `tiersAhead` beyond the one that has been passed.
uint16_t passRewardTier(uint16_t floor, int tiersAhead);
/// The floors of the pass-reward table, in its order.
std::vector<int64_t> readPassRewardFloors();
/// The amounts that are not 0, then the items, unmerged.
RewardValues passRewardItems(const Zan_RewardData& reward);
