// The stall of the adventure's pedlar, as the shop's windows show and work it: the adventure keeps the
// item-shop encounter and sends its requests, and defines these.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Common/Lookup.h"

/// A goods of the stall, and how many of it the player has bought there.
struct PedlarGoods {
    uint16_t sellId = 0;
    uint16_t bought = 0;
};

/// The item-shop encounter that the player holds.
struct PedlarStall {
    /// Its shop's id in the shop messages.
    uint16_t shopId = 0;
    /// The bought counts have arrived.
    bool counted = false;
    /// Server time of its next goods.
    int32_t closeTime = 0;
    std::vector<PedlarGoods> goods;

    const PedlarGoods* goodsOf(uint16_t sellId) const { return findBy(goods, &PedlarGoods::sellId, sellId); }
};

/// None while the player holds no item shop.
std::optional<PedlarStall> pedlarStall();

/// Asks for the bought counts of the encounter shops.
void askPedlarCounts();
/// The stall's answer comes as the shops' `ShopBuyResult`.
void buyFromPedlar(uint16_t shopId, uint16_t sellId, uint8_t count);
/// Paid with a black-market note or diamonds; the answer comes as `ShopRefreshResult`.
void refreshPedlar(uint16_t shopId);
