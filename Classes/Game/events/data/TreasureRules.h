// The arithmetic of the treasure hunt's and the turn table's shows: the bar of base boxes, the running
// light, the multipliers of a result and the stop of the wheel. No screen is needed.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "Game/events/data/TreasureRecords.h"

/// The thresholds of boxes 1 to 5; 0 where the table lacks a box.
using BoxThresholds = std::array<uint32_t, 5>;

/// How full the bar is, 0 to 100: a fifth per box reached, and a share of the next fifth. A span of no width
/// adds nothing to its fifth.
float baseBoxPercent(int reached, uint32_t value, const BoxThresholds& thresholds);

/// The number of the last box whose threshold the value has reached, 0 for none. The turn table works its
/// progress out so; the hunt is told it.
int boxesReachedBy(uint32_t value, std::span<const std::pair<uint8_t, uint32_t>> numberedThresholds);

// The hunt's running light goes two or three times round the board, then on to the cell hit.

inline constexpr int huntCells = 16;

/// From the cell where the light rests (-1 before the first run) to the target cell (0 to 15).
int huntSteps(int lastStop, int target, bool extraCircuit);
/// The pause before a step: quick in the middle, slowing down over the last five.
float huntStepDelay(int step, int total, bool fast);

/// A prize of a result with the multiplier that it is won with.
struct MultipliedPrize {
    p_treaHouse_card card;
    uint16_t multiplier = 1;

    /// The reward that it pays; of kind none for a card that pays nothing.
    RewardTempleteValue reward() const;
};

/// Goes through the hunt's hits: a lamp burst sets the multiplier back to 1, a next-time double doubles it
/// (up to 8), and each other prize is won with it and sets it back to 1. `multiplier` is left as the next
/// result will find it.
std::vector<MultipliedPrize> huntPrizes(std::span<const p_treaHouse_card> hits, uint16_t& multiplier);

// The turn table's outer ring has a multiplier at each of its twelve steps, from step 1.

inline constexpr std::array<uint8_t, 12> ringMultipliers{2, 3, 4, 2, 1, 2, 1, 4, 1, 5, 3, 1};
inline constexpr int wheelCells = 12;

/// The steps that carry the multiplier; empty for one that is not on the ring.
std::vector<int> ringStepsOf(uint8_t multiplier);
/// How far the ring turns back, in degrees (0 to 360), so that step z faces cell u.
float ringTurn(float rotation, int cell, int step);
/// How far the pointer turns on, in degrees (0 to 360), to point at cell u.
float pointerTurn(float rotation, int cell);
