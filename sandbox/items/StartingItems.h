// What the sample players own at first.
#pragma once

#include "Game/items/data/ItemData.h"
#include "sandbox/Player.h"

namespace sandbox {

/// Without uids.
std::vector<ItemData> startingItems(Profile profile);

}  // namespace sandbox
