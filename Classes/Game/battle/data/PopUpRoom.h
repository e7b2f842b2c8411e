// Room for the numbers and words that pop up over the fighters, so that those that come together stay
// apart: one that would cover another moves just above or below it.
#pragma once

#include <limits>
#include <optional>
#include <span>

#include "Common/Engine.h"

/// How far up (positive) or down a pop-up that would cover `wanted` moves, as little as it can, so that it
/// keeps `gap` from every one of `shown`; up when both ways are as short, but never more than `highest`
/// up, as under the panels at the top of the screen. None when no place within `farthest` is free.
std::optional<float> moveClearOf(const Rect& wanted, std::span<const Rect> shown, float gap, float farthest,
                                 float highest = std::numeric_limits<float>::infinity());
