// What diamonds buy each day: refills of the counters, coins, and exploration positions.
#include "Common/Lookup.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// The prices go by the purchases already made today: the first costs 20, the fourth 60.
const RoleTeamPkTimesInfoReply teamPkTerms{
    .timesOnce = 3, .limit = teamPkTriesCap, .prices = {20, 30, 40, 60, 80, 100}};
constexpr uint16_t coinPurchasesAtOnce = 10;

// Grows with the trainer's level: level 20 adds 10,000 to the table's base.
uint32_t coinsPerPurchase(Player& player) {
    constexpr int coinsPerLevel = 500;
    return static_cast<uint32_t>(roleTables().vip.coinRecovery + coinsPerLevel * trainer(player).level);
}

// Coins have no case of their own and would fall to the default; buyOne asks only for kinds that
// have a counter.
int triesPerPurchase(kBuyTimesType kind) {
    const VipTable& vip = roleTables().vip;
    switch (kind) {
        case kBuyTimesType::energy: return vip.energyRecovery;
        case kBuyTimesType::discovery: return vip.discoveryRecovery;
        case kBuyTimesType::pvp: return vip.pvpRecovery;
        case kBuyTimesType::plunder: return vip.plunderRecovery;
        default: return teamPkTerms.timesOnce;
    }
}

/// The day of the purchases counted, and the logins, so that only the latest one's day timer runs on.
struct PurchaseDay {
    static constexpr auto name = "purchase-day";
    uint32_t day = 0;
    uint32_t login = 0;

    // A fresh state begins on the present day, so the first turnDay doesn't take it for a new one.
    void start(Player& player) { day = player.today(); }
    // The login count is left out, as it only tells apart the timers of the running server.
    void fields(auto& io) { io(day); }
};

/// A new day counts its purchases from none. Whether it was new.
bool turnDay(Player& player) {
    // Today is stored whether or not it differs, so a second call on the same day finds it equal
    // and resets nothing.
    if (std::exchange(player.state<PurchaseDay>().day, player.today()) == player.today()) return false;
    RoleRecord& role = trainer(player);
    for (const kBuyTimesType kind : {kBuyTimesType::energy, kBuyTimesType::discovery, kBuyTimesType::pvp,
                                     kBuyTimesType::plunder, kBuyTimesType::coin, kBuyTimesType::teamPk})
        role.setBuyTimes(kind, 0);
    role.talentStudyBuyTimes = 0;
    return true;
}

/// At the start of each day the player who is logged in hears his whole record again, whose purchases of
/// the day are none.
void awaitNextDay(Player& player, uint32_t login) {
    // The end of the server's day, brought back from its time zone, less the present time. With a
    // zone of 8, a day that ends at 86,400 by the server's clock ends at 57,600 in plain seconds.
    const int64_t secondsLeft = (serverDayOf(player.now()) + 1) * secondsPerDay -
                                int64_t{nServerZone} * secondsPerHour - player.now();
    // The extra second puts the timer past midnight; on the boundary itself the old day might
    // still hold and turnDay would do nothing.
    player.after(static_cast<float>(secondsLeft + 1), [login](Player& later) {
        // A later login has raised the count and started its own timer, so this older chain ends
        // here and doesn't arm itself again.
        if (later.state<PurchaseDay>().login != login) return;
        if (turnDay(later)) later.push(RoleInfoReply{roleRecordOf(later)});
        awaitNextDay(later, login);
    });
}

/// Takes the diamonds for one more purchase today. Answers a BuyResult.
uint8_t pay(Player& player, kBuyTimesType kind) {
    // Must come first, or yesterday's purchases would count against today's limit and raise the
    // price.
    turnDay(player);
    RoleRecord& role = trainer(player);
    const int made = role.buyTimes(kind);
    const int limit = roleTables().vip.buyLimit(role.vipLevel, kind);
    // A negative limit refuses the kind outright; a limit of 3 allows purchases while 0, 1 or 2
    // have been made.
    if (limit < 0) return BuyResult::refused;
    if (made >= limit) return BuyResult::limitReached;
    const uint16_t* teamPkPrice =
        kind == kBuyTimesType::teamPk ? elementAt(teamPkTerms.prices, made) : nullptr;
    // Team fights past their sixth price, and all other kinds, go by the general price table.
    const int price = teamPkPrice ? *teamPkPrice : roleTables().prices.price(kind, made);
    if (!spend(player, Currency::diamonds, price)) return BuyResult::tooFewDiamonds;
    // Counted only once the diamonds are spent, so a failed purchase doesn't make the next one
    // dearer.
    role.setBuyTimes(kind, static_cast<uint16_t>(made + 1));
    return BuyResult::bought;
}

/// One purchase in four gives double.
Vey_MultiBuyEnergy shakeMoneyTree(Player& player) {
    const int16_t crit = player.random(1, 4) == 1 ? 2 : 1;
    const auto coins = static_cast<int32_t>(coinsPerPurchase(player)) * crit;
    gain(player, Currency::coins, coins);
    countForTasks(player, TaskCount::coinCats);
    return {coins, crit};
}

RoleBuyEnergyResult buyOne(Player& player, const RoleBuyEnergy& request) {
    const kBuyTimesType kind = request.value;
    RoleBuyEnergyResult reply{.result = pay(player, kind), .kind = kind, .crit = 1};
    if (reply.result != BuyResult::bought) return reply;
    RoleRecord& role = trainer(player);
    // A kind with a counter gets its tries refilled; one without gives coins. The counter is read
    // again after gainTries, so the reply shows the refilled number.
    if (const DailyCounter* counter = role.counter(kind)) {
        gainTries(player, kind, triesPerPurchase(kind));
        reply.left = counter->left;
    } else {
        reply.crit = static_cast<uint8_t>(shakeMoneyTree(player).crit);
    }
    reply.buyTimes = static_cast<uint16_t>(role.buyTimes(kind));
    return reply;
}

/// Buys as many as it can; it fails only when that is none.
RoleMultiBuyEnergyResult buySeveral(Player& player, const RoleMultiBuyEnergy& request) {
    RoleMultiBuyEnergyResult reply{.result = BuyResult::refused, .kind = request.kind};
    // Any kind but coins skips the loop and stays refused, as does a count of 0. Each round pays
    // separately, so the price and the limit follow the purchases just made.
    while (request.kind == kBuyTimesType::coin && reply.purchases.size() < request.count) {
        reply.result = pay(player, request.kind);
        if (reply.result != BuyResult::bought) break;
        reply.purchases.push_back(shakeMoneyTree(player));
    }
    // Hides the failure that ended the loop: if ten are asked for and diamonds last for three, the
    // answer is a success with three purchases.
    if (!reply.purchases.empty()) reply.result = BuyResult::bought;
    reply.buyTimes = trainer(player).coinBuyTimes;
    return reply;
}

ExploreFreeResult unlockExploration(Player& player, const ExploreFree&) {
    // A reference into the record, so the increment in the push below both stores the new number
    // and sends it. The price goes by the number before the purchase, and a negative one means
    // there is nothing more to unlock.
    uint8_t& unlocked = trainer(player).encounterFreeNum;
    const int price = roleTables().explorePrice(unlocked);
    if (price < 0) return {BuyResult::limitReached};
    if (!spend(player, Currency::diamonds, price)) return {BuyResult::tooFewDiamonds};
    player.push(RoleUpdateEncounterFreeNum{++unlocked});
    return {BuyResult::bought};
}

}  // namespace

void servePurchases(Server& server) {
    server.onLogin([](Player& player) {
        turnDay(player);
        // Raising the count makes the timers of earlier logins stale before the new one is set.
        awaitNextDay(player, ++player.state<PurchaseDay>().login);
    });
    server.answer([](Player&, const RoleTeamPkTimesInfo&) { return teamPkTerms; });
    server.answer([](Player& player, const RoleBuyCoinValue&) {
        return RoleBuyCoinValueReply{coinsPerPurchase(player), coinPurchasesAtOnce};
    });
    server.answer(buyOne);
    server.refuseWith([](Player&, const RoleBuyEnergy& request, int code) {
        return RoleBuyEnergyResult{static_cast<uint8_t>(code), request.value};
    });
    server.answer(buySeveral);
    server.answer(unlockExploration);
}

}  // namespace sandbox
