// Where the player stands on the arena's ladder, for the features that pay by it.
#pragma once

#include <cstdint>

#include "sandbox/Player.h"

namespace sandbox {

/// 1 is the best.
uint16_t arenaRank(Player& player);

}  // namespace sandbox
