// The encounter shops. Their replies also carry the lists and counts of other shops, which are passed over.
#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/ItemIds.h"
#include "Game/pve/data/Zan_ExplorerManager.h"
#include "Game/ui/Zan_Message.h"

void Zan_ExplorerManager::listenToShops() {
    listen(&Zan_ExplorerManager::sc_shop_buy_num);
    listen(&Zan_ExplorerManager::sc_shop_buy);
    listen(&Zan_ExplorerManager::sc_shop_encounter);
    listen(&Zan_ExplorerManager::sc_shop_new);
    listen(&Zan_ExplorerManager::sc_shop_refresh);
    listen(&Zan_ExplorerManager::sc_shop_auto_refresh);
}

// Takes the id of the adventure table, 6666 or 8888, whereas findOpenShop takes the shop value
// that the messages carry.
const Zan_ExplorerShop* Zan_ExplorerManager::openShop(uint16_t chapterId) const {
    const auto* shop = valueAt(openShops_, chapterId);
    return shop ? *shop : nullptr;
}

Zan_ExplorerShop* Zan_ExplorerManager::findOpenShop(uint16_t shopId) const {
    const auto* entry = findIf(openShops_, [&](const auto& open) { return open.second->shop == shopId; });
    return entry ? entry->second : nullptr;
}

// Searches table_ and not openShops_, since the first list is what opens a shop. The goods are
// replaced as a whole, so their buy counts start at 0 again.
bool Zan_ExplorerManager::fillShop(const RolledShopList& list) {
    auto* entry = findIf(table_.shops, [&](const auto& row) { return row.second.shop == list.shopID; });
    if (!entry) return false;
    Zan_ExplorerShop& shop = entry->second;
    // A shop joins held_ only when it is new to openShops_; refilling an open one adds no second
    // entry.
    if (openShops_.try_emplace(shop.id, &shop).second) held_.push_back(&shop);
    shop.shopItems.clear();
    for (const uint16_t sellId : list.goodsIDs) shop.shopItems.push_back({sellId});
    shop.closeTime = static_cast<int32_t>(list.refreshTime);
    return true;
}

void Zan_ExplorerManager::sc_shop_encounter(const ShopEncounterReply& reply) {
    for (const RolledShopList& list : reply.lists) {
        // An empty list neither opens a shop nor empties one that is open.
        if (!list.goodsIDs.empty()) fillShop(list);
    }
}

void Zan_ExplorerManager::sc_shop_new(const ShopNew& push) {
    // A shop that is already open keeps its goods.
    if (!findOpenShop(push.shopID)) fillShop(push);
}

void Zan_ExplorerManager::sc_shop_refresh(const ShopRefreshResult& reply) {
    if (reply.result != 1) return Zan_Message::showResult(shopRefreshFailures, reply.result);
    for (const RolledShopList& list : reply.lists) {
        // Takes one ticket from the local stock for each list that filled an encounter shop;
        // another shop's list costs none here.
        if (fillShop(list)) ItemManager::getInstance()->removeItemByTypeID(ItemId::refreshTicket, 1);
    }
}

void Zan_ExplorerManager::sc_shop_buy_num(const ShopBuyNumReply& reply) {
    for (const ShopBuyCount& bought : reply.counts) {
        // Counts are kept only for open shops, so the goods must arrive before them.
        Zan_ExplorerShop* shop = findOpenShop(bought.shopID);
        if (!shop) continue;
        shop->isInit = true;
        if (Zan_ExplorerShopItemData* goods = shop->getItemByID(bought.goodsID))
            goods->buyTimes = bought.count;
    }
}

void Zan_ExplorerManager::cs_shop_buy(uint16_t shopId, uint16_t sellId, uint8_t count) {
    // sc_shop_buy takes the shop, the goods and the count from this copy, as it reads nothing but
    // the result code from the reply.
    purchaseInFlight_ = ShopBuy{shopId, sellId, count};
    send(*purchaseInFlight_);
}

void Zan_ExplorerManager::sc_shop_buy(const ShopBuyResult& reply) {
    // Without one, the purchase was the shop manager's.
    const std::optional<ShopBuy> purchase = std::exchange(purchaseInFlight_, std::nullopt);
    if (!purchase) return;
    if (reply.result != 1)
        return Zan_Message::showResultBox("探险", encounterShopBuyFailures, reply.result, "关闭");
    Zan_ExplorerShop* shop = findOpenShop(purchase->shopID);
    // The goods may have been replaced while the reply was on its way, and then nothing is
    // counted.
    if (auto* goods = shop ? shop->getItemByID(purchase->goodsID) : nullptr)
        goods->buyTimes += purchase->count;
}
