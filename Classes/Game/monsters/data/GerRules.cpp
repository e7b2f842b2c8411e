/*
 * Computes growth in float and eating in double, then brings both back to whole numbers through
 * truncated, which drops the fraction and stops at the type's limits.
 */
#include "Game/monsters/data/GerRules.h"

#include <cmath>
#include <limits>

#include "Common/Lookup.h"

namespace {

template <class Whole, class Real>
Whole truncated(Real value) {
    using Limits = std::numeric_limits<Whole>;
    // NaN would fail both comparisons below and reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // As a float, INT32_MAX rounds up to 2147483648, which no longer fits, hence >= and not >.
    if (value >= static_cast<Real>(Limits::max())) return Limits::max();
    if (value <= static_cast<Real>(Limits::min())) return Limits::min();
    return static_cast<Whole>(value);
}

/// In single precision and one step at a time, so that every device rounds alike.
float grown(float base, int level, int rank) {
    constexpr float tenth = 0.1f;
    const float rankFactor = std::pow(2.f, static_cast<float>(rank) * tenth);
    const float levelGain = static_cast<float>(level - 1) * tenth;
    const float levelFactor = levelGain + 1.f;
    // Base 100 at level 11 and rank 10 gives 100 * 2 * 2 = 400.
    return base * levelFactor * rankFactor;
}

}  // namespace

int32_t calGerAttack(int32_t baseAttack, uint16_t level, uint16_t rank) {
    return truncated<int32_t>(grown(static_cast<float>(baseAttack), level, rank));
}

int64_t calGerHP(int64_t baseHP, uint16_t level, uint16_t rank) {
    return truncated<int64_t>(grown(static_cast<float>(baseHP), level, rank));
}

int64_t calGerEatPreviewExp(int star, uint64_t exp) {
    constexpr int bonusOfStar[] = {10, 20, 50, 100, 200, 400, 800};
    const int* bonus = elementAt(bonusOfStar, star - 1);
    // Three stars and 101 experience give 50.5 + 50, cut to 100. A star outside 1 to 7 gives 0.
    return bonus ? truncated<int64_t>(static_cast<double>(exp) / 2 + *bonus) : 0;
}

int64_t calGerEatExp(int star, uint64_t exp) {
    constexpr int highestStar = 5;
    return star <= highestStar ? calGerEatPreviewExp(star, exp) : 0;
}
