/*
 * Works out the number that a counter shows at a frame from its two ends alone, keeping nothing
 * between frames. A longer distance takes more steps, up to a fixed most.
 */
#include "Game/player/data/PowerCount.h"

#include <algorithm>
#include <cmath>

namespace {

int stepsFor(uint64_t distance) {
    if (distance < 10) return 3;
    if (distance < 100) return 8;
    return distance < 1000 ? 13 : 15;
}

}  // namespace

uint64_t PowerCount::valueAt(int frame) const {
    constexpr double framesPerStep = 1.25;
    const auto whole = static_cast<double>(distance());
    // From 100 to 150 takes 8 steps, or 10 frames: frame 1 covers 5 and shows 105, frame 10 covers
    // all 50. The least is 1, so the first frame already moves.
    const double part = std::max(1.0, whole * frame / (framesPerStep * stepsFor(distance())));
    // Either way, the number shown is rounded down.
    const double covered = rises() ? std::floor(part) : std::ceil(part);
    if (covered >= whole) return to;
    return rises() ? from + static_cast<uint64_t>(covered) : from - static_cast<uint64_t>(covered);
}
