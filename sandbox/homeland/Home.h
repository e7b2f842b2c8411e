// What the home's buildings add to the homestead's crops.
#pragma once

#include "sandbox/Player.h"

namespace sandbox {

/// In per cent: half of the gold factory's level times the stage.
int goldFactoryBonus(Player& player);

}  // namespace sandbox
