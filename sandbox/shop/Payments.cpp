// Payments that a store has taken, as its server tells this one: the diamonds, the offer's one-time
// extra, and the gifts of a first recharge.
#include "Common/Lookup.h"
#include "Game/player/data/PayMessages.h"
#include "Game/player/data/PayTables.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/shop/Shops.h"

namespace sandbox {
namespace {

constexpr int badRequest = 400;
/// The desktop's channel, which sells from the app-store table.
constexpr int desktopChannel = 1;

const PayTables& payTables() {
    static const PayTables tables = PayTables::load(desktopChannel);
    return tables;
}

uint32_t number(const HttpCall& call, const std::string& name) {
    return static_cast<uint32_t>(std::strtoul(call.parameter(name).c_str(), nullptr, 10));
}

void grantFirstPayGifts(Player& player) {
    for (const Vey_FirstPayTemplete& gift : payTables().firstPayGifts) {
        const auto kind = gift.type == 1 ? RewardKind::item : RewardKind::monster;
        grant(player,
              RewardTempleteValue{kind, static_cast<uint16_t>(gift.id), static_cast<uint32_t>(gift.num)});
    }
}

// The payment is announced ahead of the diamonds, so that the recharge page redraws with the new total.
void credit(Player& player, const Zan_PayTemplete& offer) {
    RoleRecord& role = trainer(player);
    const bool firstRecharge = role.goldPay == 0;
    const bool firstOfOffer = !offer.isBought(role.payInfoId);
    const int64_t paid = std::min<int64_t>(int64_t{role.goldPay} + offer.gold, INT32_MAX);
    player.push(RolePayCredited{1, static_cast<uint32_t>(paid), static_cast<uint8_t>(firstRecharge)});
    recharge(player, offer.gold);
    gain(player, Currency::diamonds, firstOfOffer && offer.extreward > 0 ? offer.extreward : offer.bonus);
    if (const uint32_t bit = offer.id % 1000; bit >= 1 && bit <= 32) role.payInfoId |= 1u << (bit - 1);
    player.push(RoleUpdatePayInfo{role.payInfoId});
    if (firstRecharge) grantFirstPayGifts(player);
    announceDiscounts(player);
}

HttpAnswer storePaid(Server& server, const HttpCall& call) {
    const uint32_t roleId = number(call, "role");
    const auto* offer = findBy(payTables().offers, &Zan_PayTemplete::id, number(call, "offer"));
    Player* player = server.findOnline([&](Player& each) { return trainer(each).uid == roleId; });
    if (!offer || !player || number(call, "price") != static_cast<uint32_t>(offer->price))
        return {.status = badRequest};
    credit(*player, *offer);
    return {.body = "ok"};
}

}  // namespace

void servePayments(Server& server) {
    server.route("/store/paid", [&server](const HttpCall& call) { return storePaid(server, call); });
    server.answer(
        [](Player& player, const PayExtInfo&) { return RoleUpdatePayInfo{trainer(player).payInfoId}; });
    // As if the player had never paid: the next payment is his first recharge.
    server.offerPush("never-paid", [](Player& player) {
        RoleRecord& role = trainer(player);
        role.goldPay = 0;
        role.payInfoId = 0;
        player.push(RoleUpdatePayInfo{0});
    });
}

}  // namespace sandbox
