// The pictures that a player has collected.
#pragma once

#include "Game/items/data/ItemTemplete.h"
#include "Game/monsters/data/GatherMessages.h"
#include "sandbox/Player.h"

namespace sandbox {

/// Pushes the picture if the player did not have it: `gather(player, kind, GatherValue::of(typeID))`.
void gather(Player& player, GatherKind kind, GatherValue picture);
/// How many kinds of monster the player has had, whatever their forms.
uint32_t collectedKinds(Player& player);
/// The same for an item, if it is of a type that the handbook has a page for.
void gatherItem(Player& player, const ItemTemplete& item);

}  // namespace sandbox
