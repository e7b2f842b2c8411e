/*
 * Works out the numbers behind the bar, the running light, the prizes and the wheel from the
 * arguments alone. Only huntPrizes changes an argument: it hands the multiplier on to the next
 * result.
 */
#include "Game/events/data/TreasureRules.h"

#include <algorithm>
#include <cmath>

float baseBoxPercent(int reached, uint32_t value, const BoxThresholds& thresholds) {
    // Also keeps the lookup of the next box's threshold below inside the array.
    if (reached >= static_cast<int>(thresholds.size())) return 100;
    const auto threshold = [&](int box) {
        return static_cast<float>(thresholds[static_cast<size_t>(box - 1)]);
    };
    const float low = reached <= 0 ? 0 : threshold(reached);
    const float span = threshold(std::max(reached, 0) + 1) - low;
    const float share = span > 0 ? std::clamp((static_cast<float>(value) - low) / span, 0.f, 1.f) : 0.f;
    // With thresholds 100 and 200, one box reached and a value of 150, the share is 0.5 and the
    // bar stands at 30.
    return (0.2f * static_cast<float>(std::max(reached, 0)) + 0.2f * share) * 100;
}

int boxesReachedBy(uint32_t value, std::span<const std::pair<uint8_t, uint32_t>> numberedThresholds) {
    int reached = 0;
    for (const auto& [number, threshold] : numberedThresholds) {
        // Takes the greatest number, so the boxes may come in any order.
        if (threshold <= value) reached = std::max(reached, int{number});
    }
    return reached;
}

int huntSteps(int lastStop, int target, bool extraCircuit) {
    // From cell 10 to cell 3 this makes 3 - 10 + 32 = 25 steps; the first run, from -1 to cell 0,
    // makes 33.
    return target - lastStop + 2 * huntCells + (extraCircuit ? huntCells : 0);
}

float huntStepDelay(int step, int total, bool fast) {
    if (fast) return 0.015f;
    // Speeds up from 0.18 at step 1 to 0.04 at step 8. A run has at least 17 steps, so this never
    // overlaps the slowing end.
    if (step <= 8) return 0.2f - 0.02f * static_cast<float>(step);
    if (total - step > 5) return 0.015f;
    // Rises from 0.09 with five steps to go to 0.44 at the last step.
    return 0.07f * static_cast<float>(step - total + 6) + 0.02f;
}

RewardTempleteValue MultipliedPrize::reward() const {
    RewardTempleteValue value = card.prize();
    value.number *= multiplier;
    return value;
}

std::vector<MultipliedPrize> huntPrizes(std::span<const p_treaHouse_card> hits, uint16_t& multiplier) {
    constexpr uint16_t mostMultiplier = 8;
    std::vector<MultipliedPrize> prizes;
    for (const p_treaHouse_card& hit : hits) {
        if (hit.type == p_treaHouse_card::Type::lampBurst) {
            multiplier = 1;
        } else if (hit.type == p_treaHouse_card::Type::nextDouble) {
            // A multiplier of 0 counts as 1. Two doubles before a prize give 4; a double at the
            // end of the hits stays for the next result.
            multiplier = std::min<uint16_t>(std::max<uint16_t>(multiplier, 1) * 2, mostMultiplier);
        } else {
            prizes.push_back({hit, std::max<uint16_t>(multiplier, 1)});
            multiplier = 1;
        }
    }
    return prizes;
}

std::vector<int> ringStepsOf(uint8_t multiplier) {
    std::vector<int> steps;
    for (size_t index = 0; index < ringMultipliers.size(); ++index) {
        // Steps count from 1, the array from 0: multiplier 2 gives steps 1, 4 and 6.
        if (ringMultipliers[index] == multiplier) steps.push_back(static_cast<int>(index) + 1);
    }
    return steps;
}

namespace {

float within(float degrees) {
    // fmod keeps the sign, so -30 stays -30 and needs a full circle added to become 330.
    const float rest = std::fmod(degrees, 360.f);
    return rest < 0 ? rest + 360 : rest;
}

}  // namespace

float ringTurn(float rotation, int cell, int step) {
    float target = static_cast<float>((cell - step) * 30);
    if (cell - step >= 1) target -= 360;
    float turn = within(rotation) - target;
    if (turn < 0) turn += 360;
    return turn;
}

float pointerTurn(float rotation, int cell) {
    float turn = static_cast<float>((cell - 1) * 30) - within(rotation);
    // The pointer only turns forward: from 90 degrees to cell 3, at 60, it goes on by 330 rather
    // than back by 30.
    if (turn < 0) turn += 360;
    return turn;
}
