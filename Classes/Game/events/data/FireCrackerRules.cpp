/*
 * Finds where the server's count of set-offs stands among the discount tiers and turns that into
 * the fill of two bars. The page's bar builds on reachedDiscount and nextDiscount, while the
 * temple's bar reads the thresholds itself. The tiers must come in rising order of setoffNumber,
 * as nothing here sorts them.
 */
#include "Game/events/data/FireCrackerRules.h"

#include <algorithm>

std::optional<size_t> reachedDiscount(std::span<const p_discount> tiers, uint32_t serverSetoffs) {
    for (size_t index = tiers.size(); index-- > 0;) {
        if (tiers[index].setoffNumber <= serverSetoffs) return index;
    }
    return std::nullopt;
}

std::optional<size_t> nextDiscount(std::span<const p_discount> tiers, uint32_t serverSetoffs) {
    if (tiers.empty()) return std::nullopt;
    const std::optional<size_t> reached = reachedDiscount(tiers, serverSetoffs);
    if (!reached) return 0;
    return std::min(*reached + 1, tiers.size() - 1);
}

float fireCrackerBarShare(std::span<const p_discount> tiers, uint32_t serverSetoffs) {
    constexpr float third = 1.f / 3;
    const std::optional<size_t> reached = reachedDiscount(tiers, serverSetoffs);
    const std::optional<size_t> next = nextDiscount(tiers, serverSetoffs);
    // Without tiers, or with the last one reached, the bar is full.
    if (!next || reached == next) return 1;
    const uint32_t from = reached ? tiers[*reached].setoffNumber : 0;
    const uint32_t span = tiers[*next].setoffNumber - from;
    // With tiers at 100, 200 and 400 and a count of 300, two thirds are done and half of the last
    // is added, which makes 5/6.
    const float share = span == 0 ? 0 : std::clamp(float(serverSetoffs - from) / float(span), 0.f, 1.f);
    const float done = reached ? float(*reached + 1) * third : 0;
    return std::min(1.f, done + third * share);
}

float prayBarLength(std::span<const p_discount> tiers, uint32_t serverSetoffs,
                    std::span<const float, 3> segments) {
    const auto threshold = [&](size_t tier) {
        return tier < tiers.size() ? double(tiers[tier].setoffNumber) : 0.0;
    };
    const double value = serverSetoffs;
    float length = 0;
    // The segment of a tier that the event lacks stays empty.
    for (size_t n = 0; n < std::min(segments.size(), tiers.size()); ++n) {
        const double low = n == 0 ? 0 : threshold(n - 1);
        const double high = threshold(n);
        if (value > high) {
            length += segments[n];
        } else if (value >= low && high > low) {
            // The part is cut to a whole number: segments of 50 with thresholds 100 and 200 give
            // 50 + 16 at a count of 133, not 66.5.
            length += static_cast<float>(static_cast<int>(segments[n] * (value - low) / (high - low)));
        }
    }
    return length;
}
