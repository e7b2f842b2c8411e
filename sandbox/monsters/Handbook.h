// The pictures that a player has collected.
#pragma once

#include "Game/monsters/data/GatherMessages.h"
#include "sandbox/Player.h"

namespace sandbox {

/// Pushes the picture if the player did not have it: `gather(player, kind, GatherValue::of(typeID))`.
void gather(Player& player, GatherKind kind, GatherValue picture);

}  // namespace sandbox
