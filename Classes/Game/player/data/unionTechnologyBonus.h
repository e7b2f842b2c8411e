// What the technologies of the player's union add to the features of others. The union defines it.
#pragma once

#include <cstdint>

/// The bonus of the technology of that number, or a negative number where it gives none. A rate is in
/// ten-thousandths.
int32_t unionTechnologyBonus(uint32_t number);
