// How strongly a monster's card glows for the runes that it wears.
#pragma once

#include <cstdint>

struct TeamDataStruct;

/// Numbered as in a fight record.
enum class StoneGlow : uint8_t { none = 0, small = 1, middle = 2, large = 3 };

StoneGlow stoneGlowOfStars(int starSum);
/// By the stars of the slot's three runes and its essence rune.
StoneGlow stoneGlowOf(const TeamDataStruct& slot);
