// The discount activities and the panic-buy offers.
#include "Common/Lookup.h"
#include "Game/shop/data/DiscountMessages.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/shop/Shops.h"

namespace sandbox {
namespace {

constexpr uint32_t hour = 3600;
constexpr uint32_t payActivity = 301, exchangeActivity = 302;
// paid() must reach payRank before claim() pays out, and payClaims caps how often it does.
constexpr uint32_t payRank = 300, payClaims = 1;
constexpr uint32_t exchangePrice = 388, exchanges = 3;
constexpr uint8_t closed = 2, usedUp = 3, notEnough = 4;

const p_sell_reward_unit payReward{
    .coinNum = 200000, .items = {{20001, 3}, {22003, 2}}, .gers = {{5030, 1, 1}}};
const p_sell_reward_unit exchangeGain{.coinNum = 50000, .items = {{21143, 5}, {20044, 60}}};

// One player's place in both activities. A single begin serves the two of them, and endOf()
// derives their different ends from it, so no end is stored.
struct DiscountState {
    static constexpr auto name = "discounts";
    uint32_t begin = 0;
    /// What the player had paid before the activities began; only what he pays during them counts.
    int32_t paidBefore = 0;
    uint32_t claimed = 0;
    uint32_t exchanged = 0;
    // A running activity opens its window over the main scene at every login. Where the sales run from the
    // start they began an hour before the player came; otherwise none runs at the first login.
    void start(Player& player) {
        // The later start is 900 seconds ahead, and until then activities() answers with no
        // entries.
        beginAt(player, player.server().salesRunning() ? player.now() - hour : player.now() + hour / 4);
    }
    // Sets the start and the payment baseline together, so paid() counts from zero at the moment
    // of the call.
    void beginAt(Player& player, uint32_t time) {
        begin = time;
        paidBefore = trainer(player).goldPay;
    }
    void fields(auto& io) { io(begin, paidBefore, claimed, exchanged); }
};

uint32_t paid(Player& player) {
    // The difference is held at zero while still signed. Cast first, a negative one would wrap to
    // a huge number and pass the payRank check.
    return static_cast<uint32_t>(
        std::max(trainer(player).goldPay - player.state<DiscountState>().paidBefore, 0));
}

/// Each activity ends at a set time, which a later list does not move; the recharge reward ends first.
uint32_t endOf(const DiscountState& state, uint32_t activity) {
    // The start is rounded down to its hour before the six hours are added. A begin of 37200 gives
    // 10 + 6 = 16 hours, so the exchange ends at 57600 and the recharge reward at 54000. The
    // exchange therefore lasts more than five hours and at most six.
    const uint32_t end = (state.begin / hour + 6) * hour;
    return activity == payActivity ? end - hour : end;
}

bool runs(Player& player, uint32_t activity) {
    const DiscountState& state = player.state<DiscountState>();
    // The start second counts as running and the end second does not.
    return state.begin <= player.now() && player.now() < endOf(state, activity);
}

DiscountActivityListReply activities(Player& player) {
    DiscountState& state = player.state<DiscountState>();
    const uint32_t begin = state.begin;
    if (player.now() < begin) {
        // Asking for the list before the start moves the baseline up to what has been paid by
        // then, so those payments earn nothing towards the reward.
        state.paidBefore = trainer(player).goldPay;
        return {1};
    }
    // Both entries stay in the list after their end times; it is runs() that turns late claims and
    // exchanges away. Only the recharge entry carries progress, from paid().
    return {1,
            {{payActivity, 1, begin, endOf(state, payActivity), DiscountType::pay, paid(player)},
             {exchangeActivity, 2, begin, endOf(state, exchangeActivity), DiscountType::exchange}}};
}

// Turns a parcel into one list of rewards that is both granted and returned, so what the reply
// shows is what the player received. Currencies of zero get no entry.
DiscountClaimResult deliver(Player& player, const p_sell_reward_unit& parcel) {
    Vey_RewardView rewards;
    if (parcel.coinNum != 0)
        rewards.entries.push_back({TypedReward::Kind::coins, static_cast<uint32_t>(parcel.coinNum)});
    if (parcel.goldNum != 0)
        rewards.entries.push_back({TypedReward::Kind::diamonds, static_cast<uint32_t>(parcel.goldNum)});
    for (const p_item_unit& item : parcel.items)
        rewards.entries.push_back(TypedReward::item(item.itemTypeID, item.itemNum));
    for (const p_ger_unit& ger : parcel.gers)
        rewards.entries.push_back(TypedReward::monster(ger.gerTypeID, ger.gerNum));
    grant(player, rewards);
    return {1, rewards};
}

DiscountPayActivityResult claim(Player& player, const DiscountPayActivity&) {
    uint32_t& claimed = player.state<DiscountState>().claimed;
    if (!runs(player, payActivity)) return {{closed}};
    if (claimed >= payClaims) return {{usedUp}};
    // With 500 paid before the start, a total of 799 is refused and 800 is enough.
    if (paid(player) < payRank) return {{notEnough}};
    ++claimed;
    return {deliver(player, payReward)};
}

DiscountExchangeResult exchange(Player& player, const DiscountExchange&) {
    uint32_t& exchanged = player.state<DiscountState>().exchanged;
    if (!runs(player, exchangeActivity)) return {{closed}};
    if (exchanged >= exchanges) return {{usedUp}};
    // Spending comes after the other checks because it takes the diamonds: a closed or used-up
    // exchange must cost nothing.
    if (!spend(player, Currency::diamonds, exchangePrice)) return {{notEnough}};
    ++exchanged;
    return {deliver(player, exchangeGain)};
}

// The rows are the player's own copy of the offers and also hold the progress: panicBuy() changes
// their counts in place.
struct PanicState {
    static constexpr auto name = "panic-buy";
    std::vector<p_panic_buy_config> offers;
    void start(Player& player) {
        // Begin is rounded down to the hour, so the offers are open as soon as they are made. Made
        // at 37200, they run from 36000 to 50400, which leaves 13200 seconds.
        const uint64_t begin = player.now() / hour * hour, end = begin + 4 * hour;
        offers = {{1, {.coinNum = 80000}, {.items = {{22002, 3}}}, 0, 5, 420, begin, end},
                  {2, {.goldNum = 120, .items = {{20003, 2}}}, {.items = {{20002, 2}}}, 0, 3, 86, begin, end},
                  {3, {.goldNum = 1280}, {.gers = {{6020, 1, 1}}}, 0, 1, 12, begin, end},
                  // Its id needs all 32 bits: one cut to 16 would name offer 1.
                  {0x10001, {.goldNum = 60}, {.coinNum = 30000}, 0, 2, 50, begin, end}};
    }
    void fields(auto& io) { io(offers); }
};

/// The whole price, currencies and items, or nothing of it; no offer here asks for monsters.
bool pay(Player& player, const p_sell_reward_unit& price) {
    const std::pair<Currency, uint64_t> currencies[] = {{Currency::coins, price.coinNum},
                                                        {Currency::diamonds, price.goldNum},
                                                        {Currency::reputation, price.reputationNum}};
    // Both checking loops finish before anything is taken, so a refusal leaves the player's
    // holdings untouched. Each item line is compared with the full count held, so a price must
    // name an item type only once.
    for (const auto& [currency, amount] : currencies) {
        if (balance(player, currency) < static_cast<int64_t>(amount)) return false;
    }
    for (const p_item_unit& item : price.items) {
        if (countItem(player, static_cast<uint16_t>(item.itemTypeID)) < item.itemNum) return false;
    }
    for (const auto& [currency, amount] : currencies) {
        if (amount != 0) spend(player, currency, static_cast<int64_t>(amount));
    }
    for (const p_item_unit& item : price.items)
        takeItem(player, static_cast<uint16_t>(item.itemTypeID), item.itemNum);
    return true;
}

PanicBuyInfoReply panicOffers(Player& player, const PanicBuyInfo&) {
    return {1, player.state<PanicState>().offers, "全服限量，先到先得！"};
}

constexpr uint8_t panicSoldOut = 4, panicLimitReached = 5, panicShort = 6;

PanicBuyOnceResult panicBuy(Player& player, const PanicBuyOnce& request) {
    // This must be a reference: the row found below is edited, and a copy would lose the counts.
    auto& offers = player.state<PanicState>().offers;
    p_panic_buy_config* offer = findBy(offers, &p_panic_buy_config::ID, request.value);
    // An unknown id and an offer outside its hours get the same answer.
    if (!offer || player.now() < offer->begintime || offer->endtime <= player.now()) return {3};
    // Stock is tested before the personal limit, so an offer that fails both reports as sold out.
    // The test also keeps the decrement below from going under zero.
    if (offer->totaltime == 0) return {panicSoldOut};
    if (offer->buytime >= offer->personbuytime) return {panicLimitReached};
    // Payment is the last condition, since it is the one that takes something.
    if (!pay(player, offer->price)) return {panicShort};
    ++offer->buytime;
    --offer->totaltime;
    const PanicBuyOnceResult reply{1, deliver(player, offer->goods).rewards};
    // The counts come with the next list, which the server sends at once.
    player.after(0, [](Player& later) { later.push(panicOffers(later, {})); });
    return reply;
}

}  // namespace

void announceDiscounts(Player& player) {
    // Before the start the list would have no entries, so nothing is pushed.
    if (player.now() >= player.state<DiscountState>().begin) player.push(activities(player));
}

void serveDiscounts(Server& server) {
    server.answer([](Player& player, const DiscountActivityList&) { return activities(player); });
    server.offerPush("discounts", [](Player& player) {
        // Starting at the current second makes the list pushed next carry both activities, with
        // the recharge progress back at zero.
        player.state<DiscountState>().beginAt(player, player.now());
        player.push(activities(player));
    });
    server.answer([](Player& player, const DiscountPayActivityInfo&) {
        // The window is filled from the same constants that claim() enforces, so the terms shown
        // and the terms applied change together.
        const p_pay_config_unit offer{1, payRank, payReward, player.state<DiscountState>().claimed,
                                      payClaims};
        // The text spells out the 300 diamonds itself, so it has to be edited along with payRank.
        return DiscountPayActivityInfoReply{
            1, {"活动期间充值300钻石，即可领取豪华礼包。", {offer}, payActivity}};
    });
    server.answer([](Player& player, const DiscountExchangeInfo&) {
        // The price is shown as goldNum, which stands for the diamonds that exchange() spends.
        const p_exchange_config_unit offer{
            1, {.goldNum = exchangePrice}, exchangeGain, player.state<DiscountState>().exchanged, exchanges};
        return DiscountExchangeInfoReply{1, {"限时特惠，养成材料一次备齐。", {offer}, exchangeActivity}};
    });
    server.answer(claim);
    server.answer(exchange);
    server.answer(panicOffers);
    server.answer(panicBuy);
}

}  // namespace sandbox
