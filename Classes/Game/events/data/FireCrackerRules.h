// The fire cracker's phases, prices and discount tiers, which both of its faces show. No screen is needed.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "Game/events/data/FireCrackerMessages.h"

/// The tier reached by that many set-offs of the server: the last whose start it has passed.
std::optional<size_t> reachedDiscount(std::span<const p_discount> tiers, uint32_t serverSetoffs);
/// The tier after the reached one; the last when that is reached; the first when none is.
std::optional<size_t> nextDiscount(std::span<const p_discount> tiers, uint32_t serverSetoffs);

/// How much of the page's bar shows, from 0 to 1: a third for each tier reached, and a share of the next
/// third. Three tiers are assumed; a span of no width adds nothing.
float fireCrackerBarShare(std::span<const p_discount> tiers, uint32_t serverSetoffs);

/// The temple's bar: its three segments, each as long as given, filled as far as the server's count has
/// come between the thresholds of the tiers. The segment of a missing tier stays empty.
float prayBarLength(std::span<const p_discount> tiers, uint32_t serverSetoffs,
                    std::span<const float, 3> segments);
