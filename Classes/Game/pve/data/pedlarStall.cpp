/*
 * Hands the item shop's state out as plain values and passes requests on to Zan_ExplorerManager.
 * The stall is a copy, so it must be fetched again after a reply has changed the shop.
 */
#include "Game/player/data/pedlarStall.h"

#include "Game/pve/data/Zan_ExplorerManager.h"

namespace {

Zan_ExplorerManager& explorer() {
    return *Zan_ExplorerManager::getInstance();
}

}  // namespace

std::optional<PedlarStall> pedlarStall() {
    const Zan_ExplorerShop* shop = explorer().getItemShop();
    if (!shop) return std::nullopt;
    // Callers get the id that the shop messages use, not the table's 8888.
    PedlarStall stall{static_cast<uint16_t>(shop->shop), shop->isInit, shop->closeTime, {}};
    for (const Zan_ExplorerShopItemData& entry : shop->shopItems)
        stall.goods.push_back({entry.sellID, entry.buyTimes});
    return stall;
}

void askPedlarCounts() {
    explorer().cs_shop_buy_num();
}

void buyFromPedlar(uint16_t shopId, uint16_t sellId, uint8_t count) {
    explorer().cs_shop_buy(shopId, sellId, count);
}

void refreshPedlar(uint16_t shopId) {
    explorer().cs_shop_refresh(shopId);
}
