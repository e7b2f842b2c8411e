// What the magic books give the rest of the sandbox.
#pragma once

#include <map>

#include "sandbox/Player.h"

namespace sandbox {

/// What the player's books grant in all, by item attribute kind, for every monster of the line-up.
std::map<int16_t, int64_t> magicBookTotals(Player& player);

}  // namespace sandbox
