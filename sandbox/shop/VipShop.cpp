// The VIP shop: a few packs for each VIP level, on sale for a week from the first look.
#include "Common/Lookup.h"
#include "Game/shop/data/VipShopMessages.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint32_t week = 7 * 24 * 3600;
// The refusals of buy; a purchase that succeeds answers ActivityVipShopBuyResult::bought instead.
constexpr uint8_t notEnough = 2, noneLeft = 3, noSuchGoods = 4;

struct VipShopState {
    static constexpr auto name = "vip-shop";
    std::vector<p_activity_vip_shop> goods;
    uint32_t endTime = 0;

    void start(Player& player) {
        endTime = player.now() + week;
        // Of the two prices, buy charges the last, now, and does not read money. Each pack starts
        // with nothing used, so the first one below can be bought 3 times at 120 apiece.
        const auto pack = [](uint8_t vip, uint8_t shell, VipShopCost cost, uint32_t total, uint32_t money,
                             uint32_t now, Zan_RewardData reward) {
            return p_activity_vip_shop{vip, shell, cost, total, 0, money, now, std::move(reward), 1, ""};
        };
        // A purchase names its pack by vip and shell together and the first match wins, so no two
        // packs may share both: level 1 has shells 1 and 2.
        goods = {
            pack(2, 1, VipShopCost::diamonds, 3, 200, 120, {.items = {{.typeID = 20011, .count = 5}}}),
            pack(1, 1, VipShopCost::coins, 5, 50000, 30000, {.items = {{.typeID = 22002, .count = 2}}}),
            pack(1, 2, VipShopCost::diamonds, 1, 100, 60,
                 {.coin = 20000, .items = {{.typeID = 20003, .count = 3}}}),
            pack(3, 1, VipShopCost::reputation, 2, 3000, 2000,
                 {.gold = 50,
                  .items = {{.typeID = 20011, .count = 2}, {.typeID = 22002, .count = 1}},
                  .gers = {{0, 1, 5040}}}),
            pack(5, 1, VipShopCost::diamonds, 1, 2000, 980, {.gers = {{0, 1, 5040}}}),
        };
    }
    void fields(auto& io) { io(goods, endTime); }
};

// Diamonds also stand in for a cost of any kind not listed here.
Currency currencyOf(VipShopCost cost) {
    switch (cost) {
        case VipShopCost::coins: return Currency::coins;
        case VipShopCost::reputation: return Currency::reputation;
        default: return Currency::diamonds;
    }
}

ActivityVipShopBuyResult buy(Player& player, const ActivityVipShopBuy& request) {
    auto& goods = player.state<VipShopState>().goods;
    p_activity_vip_shop* pack = findIf(
        goods, [&](const auto& each) { return each.vip == request.vip && each.shell == request.shell; });
    // A pack above the player's VIP level is refused just like an unknown one.
    if (!pack || trainer(player).vipLevel < pack->vip) return {noSuchGoods};
    if (pack->used >= pack->total) return {noneLeft};
    // The charge comes after the other checks, since a refusal past this point would keep the
    // player's money. The count and the reward follow only once it went through.
    if (!spend(player, currencyOf(pack->costType), pack->now)) return {notEnough};
    ++pack->used;
    grant(player, pack->reward);
    return {ActivityVipShopBuyResult::bought};
}

}  // namespace

void serveVipShop(Server& server) {
    server.answer([](Player& player, const ActivityVipShop&) {
        const VipShopState& state = player.state<VipShopState>();
        return ActivityVipShopReply{state.endTime, state.goods};
    });
    server.answer(buy);
}

}  // namespace sandbox
