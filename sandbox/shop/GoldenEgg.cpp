// The golden egg, which is always in its smashing phase here.
#include "Common/Lookup.h"
#include "Game/shop/data/GoldenEggMessages.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/shop/Shops.h"

namespace sandbox {
namespace {

constexpr uint32_t day = 24 * 3600;

struct EggGoods {
    uint16_t shop, id, item, count;
    int32_t price, limit;
    Currency currency;
};

constexpr int32_t unlimited = Zan_ShopGoodsItem::unlimited;
constexpr EggGoods eggGoods[] = {
    {ShopId::egg, 1, EggTool::silverHammer, 1, 20, unlimited, Currency::diamonds},
    {ShopId::egg, 2, EggTool::goldenHammer, 1, 80, unlimited, Currency::diamonds},
    {ShopId::egg, 3, EggTool::potion, 1, 30, 10, Currency::diamonds},
    {ShopId::egg, 4, EggTool::luckyCharm, 1, 30, 10, Currency::diamonds},
    {ShopId::eggScore, 11, ItemId::rankStone, 10, 30, unlimited, Currency::eggPoints},
    {ShopId::eggScore, 12, ItemId::monsterTicket, 1, 120, 5, Currency::eggPoints},
    {ShopId::eggScore, 13, 36030, 5, 300, 3, Currency::eggPoints},
    {ShopId::eggScore, 14, 10601, 1, 1500, 1, Currency::eggPoints},
};

struct EggState {
    static constexpr auto name = "golden-egg";
    uint32_t score = 0;
    void start(Player& player) { score = player.isVeteran() ? 360 : 0; }
    void fields(auto& io) { io(score); }
};

int32_t daysAhead(Player& player, uint32_t days) {
    return static_cast<int32_t>((player.now() / day + days) * day);
}

GoldenEggPoints pointsOf(Player& player) {
    return {player.state<EggState>().score, daysAhead(player, 3)};
}

GoldenEggSmashResult smash(Player& player, const GoldenEggSmash& request) {
    using Result = GoldenEggSmashResult;
    const bool golden = request.hammer == EggTool::goldenHammer;
    if (!golden && request.hammer != EggTool::silverHammer) return {5};
    if (findIf(request.useItems, [&](uint32_t item) { return countItem(player, item) == 0; })) return {7};
    if (!takeItem(player, request.hammer)) return {3};
    for (const uint32_t item : request.useItems) takeItem(player, item);

    uint32_t& score = player.state<EggState>().score;
    const int luck = player.random(contains(request.useItems, EggTool::luckyCharm) ? 1 : 0, 4);
    if (luck == 0) return {Result::wasEmpty};
    if (luck == 1) {
        const Vey_RewardView tool{
            {TypedReward::item(player.random(EggTool::silverHammer, EggTool::luckyCharm))}};
        grant(player, tool);
        return {Result::gaveReward, score, tool};
    }
    score += luck * (golden ? 20 : 5) * (contains(request.useItems, EggTool::potion) ? 2 : 1);
    return {Result::gavePoints, score};
}

/// The point shops refresh when the server's day begins.
int32_t nextRefresh(Player& player) {
    constexpr uint32_t hoursAhead = 8 * 3600;
    return static_cast<int32_t>((player.today() + 1) * day - hoursAhead);
}

GoldenEggShopReply listGoods(Player& player, const GoldenEggShop&) {
    GoldenEggShopReply reply{.result = 1, .shopEndTime = nextRefresh(player)};
    for (const EggGoods& goods : eggGoods) {
        reply.goods.push_back({goods.id,
                               {.items = {{.typeID = goods.item, .count = goods.count}}},
                               static_cast<uint32_t>(goods.price),
                               goods.currency,
                               static_cast<uint32_t>(goods.limit),
                               boughtCount(player, goods.shop, goods.id),
                               goods.shop});
    }
    return reply;
}

}  // namespace

std::optional<Zan_ShopGoodsItem> findEggGoods(Player& player, uint16_t shopId, uint16_t goodsId) {
    const EggGoods* goods = findBy(eggGoods, &EggGoods::id, goodsId);
    if (!goods || goods->shop != shopId) return std::nullopt;
    return Zan_ShopGoodsItem{
        .buyNum = goods->limit,
        .realBuyNum = boughtCount(player, shopId, goodsId),
        .price = goods->price,
        .coinType = goods->currency,
        .rewards = {Zan_ShopGoodsReward::from({RewardKind::item, goods->item, goods->count})}};
}

void announceEggShop(Player& player) {
    player.push(listGoods(player, {}));
}

bool spendEggPoints(Player& player, int64_t amount) {
    uint32_t& score = player.state<EggState>().score;
    if (score < amount) return false;
    score -= amount;
    player.push(GoldenEggPointsUpdate{pointsOf(player)});
    return true;
}

void serveGoldenEgg(Server& server) {
    server.answer([](Player& player, const GoldenEggOpen&) {
        return GoldenEggOpenReply{GoldenEggStatus::smashing, daysAhead(player, 2)};
    });
    server.answer(
        [](Player& player, const GoldenEggRoleInfo&) { return GoldenEggRoleInfoReply{pointsOf(player)}; });
    server.answer(smash);
    server.answer(listGoods);
}

}  // namespace sandbox
