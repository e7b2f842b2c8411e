// Room for the numbers and words that pop up over the fighters, so that those that come together stay
// apart: one that would cover another moves just above or below it.
#pragma once

#include <optional>
#include <span>

#include "Common/Engine.h"

/// How far up (positive) or down a pop-up that would cover `wanted` moves, as little as it can, so that it
/// keeps `gap` from every one of `shown`; up when both ways are as short. None when no place within
/// `farthest` is free.
std::optional<float> moveClearOf(const Rect& wanted, std::span<const Rect> shown, float gap, float farthest);
