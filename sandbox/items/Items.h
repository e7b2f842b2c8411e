// A player's items, for every feature of the sandbox that gives, takes or looks at one. Currencies and
// rewards go through the trainer's `grant` and `spend`.
#pragma once

#include "Game/items/data/ItemData.h"
#include "Game/items/data/ItemTables.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/player/data/ItemIds.h"
#include "sandbox/Player.h"

namespace sandbox {

const ItemTables& itemTables();
const StoneTables& stoneTables();

/// Oldest first, worn ones included.
const std::vector<ItemData>& itemsOf(Player& player);
/// Null when the player has no such item. Good until one is given or taken. A change is not pushed.
ItemData* findItem(Player& player, uint64_t uid);
/// What a monster, or ItemPosition::trainerOwner, wears.
std::vector<ItemData> itemsWornBy(Player& player, uint64_t ownerUid);
/// The template of an item that the player has.
const ItemTemplete& kindOf(const ItemData& item);

/// Of those that are neither worn nor refined, which are the ones that `takeItem` takes.
uint32_t countItem(Player& player, uint16_t tid);
/// Pushes the new items or the grown stack. Answers the uid of the last, or 0 for no such kind.
uint64_t giveItem(Player& player, uint16_t tid, uint32_t count = 1, uint16_t level = 1, uint8_t rank = 0);
/// Pushes the change. False, and nothing is taken, when there are not enough.
bool takeItem(Player& player, uint16_t tid, uint32_t count = 1);
/// For a reply that makes the client remove them itself.
bool takeItemSilently(Player& player, uint16_t tid, uint32_t count = 1);

/// Whole stacks, by uid.
void removeItems(Player& player, const std::vector<uint64_t>& uids);
void removeItemsSilently(Player& player, const std::vector<uint64_t>& uids);
/// Hands all that one wears to another, or back to the bag for 0. Not pushed: the line-up's replies imply it.
void passWornItems(Player& player, uint64_t fromOwner, uint64_t toOwner);

}  // namespace sandbox
