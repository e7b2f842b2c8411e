// What the player record tells of the world king.
#pragma once

#include <utility>

#include "sandbox/Player.h"

namespace sandbox {

/// The fights left and the time at which the next one comes back, as the battlefield keeps them.
std::pair<uint8_t, uint32_t> worldKingTimes(Player& player);

}  // namespace sandbox
