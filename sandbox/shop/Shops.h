// What the shops, the summons and the golden egg of the sandbox share.
#pragma once

#include "Game/player/data/ShopMessages.h"
#include "Game/shop/data/ShopTables.h"
#include "sandbox/Player.h"

namespace sandbox {

const ShopTables& shopTables();

/// What a point shop of the golden egg sells under the id, with the player's bought count.
std::optional<Zan_ShopGoodsItem> findEggGoods(Player& player, uint16_t shopId, uint16_t goodsId);
/// The point shops' goods again, with the player's bought counts, as when their next refresh comes; nothing
/// while the golden egg is closed.
void announceEggShop(Player& player);
/// False, and nothing is spent, when the points do not suffice.
bool spendEggPoints(Player& player, int64_t amount);

/// Tells the game what the running discount activities now count of its payments.
void announceDiscounts(Player& player);

uint16_t boughtCount(Player& player, uint16_t shopId, uint16_t goodsId);

}  // namespace sandbox
