// Buying, the lists that are rolled, and the union's limited goods.
#include "sandbox/shop/Shops.h"

#include <numeric>

#include "Common/Lookup.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint16_t pedlarShop = 8888;
constexpr uint32_t rollSeconds = 2 * 3600;
constexpr uint32_t refreshDiamonds = 10, refreshUnionCoins = 50;
constexpr uint8_t vipTooLow = 7, overLimit = 8, notOnSale = 9;

/// A rolled shop shows so many of the goods from `first` to `last`.
struct Pool {
    uint16_t shop, first, last;
    size_t shown;
};

// The client takes every list but the union's for the mystery shop's, so that one goes last.
constexpr Pool pools[] = {
    {ShopId::unionRolled, 50001, 50009, 6}, {pedlarShop, 8001, 8006, 4}, {ShopId::mystery, 6001, 6012, 8}};

RolledShopList roll(Player& player, const Pool& pool) {
    std::vector<uint16_t> goods(pool.last - pool.first + 1u);
    std::iota(goods.begin(), goods.end(), pool.first);
    while (goods.size() > pool.shown) goods.erase(goods.begin() + player.random(0, std::ssize(goods) - 1));
    return {pool.shop, player.now() + rollSeconds, goods};
}

struct ShopState {
    static constexpr auto name = "shops";
    std::vector<RolledShopList> lists;
    /// By shop and goods.
    std::map<std::pair<uint16_t, uint16_t>, uint16_t> bought;
    std::vector<Vey_UnionShopInfo> unionLimited;
    /// The server's day whose purchases the daily limits count.
    uint32_t countedDay = 0;
    /// Whether the next day's beginning is awaited; not kept, since nothing is awaited after a restart.
    bool awaitsTomorrow = false;

    void start(Player& player) {
        countedDay = player.today();
        for (const Pool& pool : pools) lists.push_back(roll(player, pool));
        unionLimited = {{1, 1, 3, 0, 200, {.items = {{.typeID = 22002, .count = 2}}}},
                        {2, 3, 1, 0, 1500, {.gers = {{5040}}}}};
    }
    void fields(auto& io) { io(lists, bought, unionLimited, countedDay); }

    RolledShopList* listOf(uint16_t shopId) { return findBy(lists, &RolledShopList::shopID, shopId); }
};

/// A limited goods of a table shop that may be bought once only stays bought; the others count a day's
/// purchases, as do those of the golden egg's point shops.
bool countsDaily(uint16_t shopId, uint16_t goodsId) {
    if (isGoldenEggShop(shopId)) return true;
    const Zan_ShopGoodsItem* row = findBy(shopTables().goodsItems, &Zan_ShopGoodsItem::goodsID, goodsId);
    return row && findBy(shopTables().shops, &Zan_ShopInfo::shopID, shopId) && row->buyNum > 1;
}

ShopState& shopsOf(Player& player) {
    ShopState& state = player.state<ShopState>();
    if (state.countedDay != player.today()) {
        state.countedDay = player.today();
        std::erase_if(state.bought,
                      [](const auto& entry) { return countsDaily(entry.first.first, entry.first.second); });
    }
    return state;
}

const RolledShopList& reroll(Player& player, const Pool& pool) {
    ShopState& state = shopsOf(player);
    std::erase_if(state.bought, [&](const auto& entry) { return entry.first.first == pool.shop; });
    return *state.listOf(pool.shop) = roll(player, pool);
}

ShopBuyNumReply buyCounts(Player& player) {
    constexpr uint8_t daily = 1, once = 2;
    ShopBuyNumReply reply;
    const auto add = [&](uint16_t shop, uint16_t goods, uint8_t refreshType) {
        reply.counts.push_back({shop, goods, boughtCount(player, shop, goods), refreshType});
    };
    for (const Zan_ShopInfo& shop : shopTables().shops) {
        for (const Zan_ShopGoodsItem* goods : shop.goods) {
            if (goods->buyNum != Zan_ShopGoodsItem::unlimited)
                add(shop.shopID, goods->goodsID, goods->buyNum == 1 ? once : daily);
        }
    }
    for (const RolledShopList& list : shopsOf(player).lists) {
        for (const uint16_t goods : list.goodsIDs) add(list.shopID, goods, once);
    }
    return reply;
}

/// Seconds until the server's next day begins.
float untilTomorrow(const Player& player) {
    constexpr uint32_t day = 24 * 3600, hoursAhead = 8 * 3600;
    return static_cast<float>(day - (player.now() + hoursAhead) % day);
}

/// At each day's beginning the game hears that the day's purchases may be made again.
void awaitTomorrow(Player& player) {
    if (std::exchange(shopsOf(player).awaitsTomorrow, true)) return;
    player.after(untilTomorrow(player), [](Player& later) {
        shopsOf(later).awaitsTomorrow = false;
        later.push(buyCounts(later));
        announceEggShop(later);
        awaitTomorrow(later);
    });
}

/// The pedlar's list has just taken the place of the client's mystery list.
void restoreMysteryList(Player& player) {
    player.push(ShopAutoRefresh{*shopsOf(player).listOf(ShopId::mystery)});
    player.push(buyCounts(player));
}

/// Now, and again whenever the next falls due.
void rollWhatIsDue(Player& player, bool announce) {
    uint32_t next = player.now() + rollSeconds;
    for (const Pool& pool : pools) {
        const RolledShopList& list = *shopsOf(player).listOf(pool.shop);
        if (list.refreshTime <= player.now()) {
            reroll(player, pool);
            if (announce) player.push(ShopAutoRefresh{list});
            if (announce && pool.shop == pedlarShop) restoreMysteryList(player);
        }
        next = std::min(next, list.refreshTime);
    }
    player.after(static_cast<float>(next - player.now()), [](Player& later) { rollWhatIsDue(later, true); });
}

ShopRefreshResult refresh(Player& player, const ShopRefresh& request) {
    const Pool* pool = findBy(pools, &Pool::shop, request.shopID);
    if (!pool) return {.result = 3};
    const bool paid = pool->shop == ShopId::unionRolled
                          ? spend(player, Currency::unionCoins, refreshUnionCoins)
                          : takeItemSilently(player, ItemId::refreshTicket) ||
                                spend(player, Currency::diamonds, refreshDiamonds);
    if (!paid) return {.result = 2};
    if (pool->shop == pedlarShop) player.after(0, restoreMysteryList);
    // A paid refresh brings other goods: a roll that happens to draw the same ones is drawn again, where the
    // player paid and saw his list come back as it was.
    const std::vector<uint16_t> before = shopsOf(player).listOf(pool->shop)->goodsIDs;
    const RolledShopList* after = &reroll(player, *pool);
    while (after->goodsIDs == before) after = &reroll(player, *pool);
    return {1, {*after}};
}

std::optional<Zan_ShopGoodsItem> findGoods(Player& player, uint16_t shopId, uint16_t goodsId) {
    if (isGoldenEggShop(shopId)) return findEggGoods(player, shopId, goodsId);
    const Zan_ShopGoodsItem* row = findBy(shopTables().goodsItems, &Zan_ShopGoodsItem::goodsID, goodsId);
    const Zan_ShopInfo* shop = findBy(shopTables().shops, &Zan_ShopInfo::shopID, shopId);
    const RolledShopList* rolled = shopsOf(player).listOf(shopId);
    const bool listed = shop ? contains(shop->goods, row) : rolled && contains(rolled->goodsIDs, goodsId);
    if (!row || !listed) return std::nullopt;
    Zan_ShopGoodsItem goods = *row;
    goods.realBuyNum = boughtCount(player, shopId, goodsId);
    return goods;
}

uint8_t shortOf(Currency currency) {
    switch (currency) {
        case Currency::diamonds: return 2;
        case Currency::coins: return 3;
        case Currency::reputation: return 4;
        case Currency::diamondsSpent: return 5;
        case Currency::unionCoins: return 10;
        case Currency::eggPoints: return 12;
        case Currency::pvpPoints: return 15;
        case Currency::honor: return 16;
        default: return 6;
    }
}

TypedReward parcelOf(const Zan_ShopGoodsReward& line, uint8_t purchases) {
    const uint32_t count = static_cast<uint32_t>(line.buyNumOnce) * purchases;
    if (line.isMonster()) return TypedReward::monster(line.rewardValue, count);
    // An item's count has only 16 bits.
    if (line.rewardValue == CurrencyItem::coins) return {TypedReward::Kind::coins, count};
    return TypedReward::item(line.rewardValue, count);
}

ShopBuyResult buy(Player& player, const ShopBuy& request) {
    const auto goods = findGoods(player, request.shopID, request.goodsID);
    if (!goods || request.count == 0) return {notOnSale};
    if (trainer(player).vipLevel < goods->vipLimit) return {vipTooLow};
    if (goods->buyNum != Zan_ShopGoodsItem::unlimited && goods->realBuyNum + request.count > goods->buyNum)
        return {overLimit};
    const int64_t price = int64_t{goods->price} * request.count;
    const bool paid = goods->coinType == Currency::eggPoints ? spendEggPoints(player, price)
                                                             : spend(player, goods->coinType, price);
    if (!paid) return {shortOf(goods->coinType)};

    shopsOf(player).bought[{request.shopID, request.goodsID}] += request.count;
    ShopBuyResult reply{1};
    for (const Zan_ShopGoodsReward& line : goods->rewards)
        reply.rewards.entries.push_back(parcelOf(line, request.count));
    grant(player, reply.rewards);
    return reply;
}

ShopFamilyLimitBuyResult buyLimited(Player& player, const ShopFamilyLimitBuy& request) {
    Vey_UnionShopInfo* goods =
        findBy(shopsOf(player).unionLimited, &Vey_UnionShopInfo::shopID, request.value);
    if (!goods) return {6};
    if (goods->useTimes >= goods->buyTimesLimit) return {4};
    if (!spend(player, Currency::unionCoins, goods->costUnionCoin)) return {5};
    ++goods->useTimes;
    grant(player, goods->reward);
    return {1};
}

}  // namespace

const ShopTables& shopTables() {
    static const ShopTables tables;
    return tables;
}

uint16_t boughtCount(Player& player, uint16_t shopId, uint16_t goodsId) {
    const uint16_t* count = valueAt(shopsOf(player).bought, std::pair(shopId, goodsId));
    return count ? *count : 0;
}

void serveShops(Server& server) {
    server.answer([](Player& player, const ShopBuyNum&) { return buyCounts(player); });
    server.answer([](Player& player, const ShopEncounter&) {
        rollWhatIsDue(player, false);
        awaitTomorrow(player);
        // No screen asks for the union shop's limited goods, so they come with its rolled list.
        player.push(ShopFamilyLimitInfoReply{1, shopsOf(player).unionLimited});
        return ShopEncounterReply{shopsOf(player).lists, refreshUnionCoins};
    });
    server.answer(refresh);
    server.answer(buy);
    server.answer([](Player& player, const ShopFamilyLimitInfo&) {
        return ShopFamilyLimitInfoReply{1, shopsOf(player).unionLimited};
    });
    server.answer(buyLimited);
}

}  // namespace sandbox
