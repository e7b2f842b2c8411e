// The two month cards: bought with diamonds for thirty days, each paying diamonds once a day.
#include "Game/shop/data/MonthCardMessages.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint32_t day = 24 * 3600;
constexpr int32_t cardDays = 30;
constexpr uint8_t claimedToday = 2, noCard = 3;

// Amounts in diamonds: the price, what one claim pays, and what is paid on purchase.
struct CardTerms {
    int16_t price;
    int16_t daily;
    int32_t atOnce;
};

// The big card pays its price back at once; the little one only by the day.
constexpr CardTerms big{980, 120, 980}, little{300, 50, 0};

// In the three arrays, slot 0 is the big card and slot 1 the little one, as indexOf maps them.
// infoOf and the store's push use these numbers directly, so a change of order must reach them
// too.
struct MonthCardState {
    static constexpr auto name = "month-cards";
    std::array<int32_t, 2> days{};
    // Seconds of the last claim and, below, of the last purchase; 0 means there has been none.
    std::array<int32_t, 2> lastGet{};
    std::array<int32_t, 2> lastBuy{};
    void fields(auto& io) { io(days, lastGet, lastBuy); }
};

size_t indexOf(MonthCard card) {
    return card == MonthCard::big ? 0 : 1;
}

// Must choose as indexOf does: a value other than big counts as little in both, so terms and state
// belong to the same card.
const CardTerms& termsOf(MonthCard card) {
    return card == MonthCard::big ? big : little;
}

/// A day of the server's clock, the same for the client here.
int64_t dayOf(int64_t seconds) {
    return seconds / day;
}

MonthVipInfoReply infoOf(Player& player) {
    const MonthCardState& state = player.state<MonthCardState>();
    // The sale window is built around the present moment, from a day ago to sixty days ahead, so
    // the cards are on sale whenever the client asks.
    MonthVipInfoReply info{.bigNeedGold = big.price,
                           .littleNeedGold = little.price,
                           .restBigDays = state.days[0],
                           .restLittleDays = state.days[1],
                           .lastBuyBigTime = state.lastBuy[0],
                           .lastBuyLittleTime = state.lastBuy[1],
                           .lastGetBigTime = state.lastGet[0],
                           .lastGetLittleTime = state.lastGet[1],
                           .startTime = static_cast<int32_t>(player.now() - day),
                           .endTime = static_cast<int32_t>(player.now() + 60 * day),
                           .onceBigDay = cardDays,
                           .onceLittleDay = cardDays,
                           .openLevel = 1,
                           .everyDayBigGold = big.daily,
                           .everyDayLittleGold = little.daily};
    info.bigRewardInfo.gold = big.daily;
    info.littleRewardInfo.gold = little.daily;
    return info;
}

// A running card is refused before spend is called, so that refusal costs nothing. The days and
// the time are written only once the price has been paid.
MonthVipBuyResult buy(Player& player, const MonthVipBuy& request) {
    MonthCardState& state = player.state<MonthCardState>();
    const size_t index = indexOf(request.value);
    if (state.days[index] > 0) return {monthCardStillRunning};
    const CardTerms& terms = termsOf(request.value);
    if (!spend(player, Currency::diamonds, terms.price)) return {monthCardDiamondsShort};
    state.days[index] = cardDays;
    state.lastBuy[index] = static_cast<int32_t>(player.now());
    // This record only tells the client what was granted; the diamonds themselves come from gain.
    // For the little card both amounts are 0.
    p_reward_info2 granted;
    granted.gold = terms.atOnce;
    gain(player, Currency::diamonds, terms.atOnce);
    return {1, static_cast<uint16_t>(cardDays), {granted}};
}

MonthVipGetRewardResult claim(Player& player, const MonthVipGetReward& request) {
    MonthCardState& state = player.state<MonthCardState>();
    const size_t index = indexOf(request.value);
    if (state.days[index] <= 0) return {noCard};
    // Claims are compared by day, not by 24 hours elapsed: one late in a day and another just
    // after the day changes are both paid.
    if (state.lastGet[index] != 0 && dayOf(state.lastGet[index]) == dayOf(player.now()))
        return {claimedToday};
    // Recorded before paying, so that another claim on the same day meets the check above.
    state.lastGet[index] = static_cast<int32_t>(player.now());
    const int16_t daily = termsOf(request.value).daily;
    gain(player, Currency::diamonds, daily);
    return {1, static_cast<uint16_t>(daily)};
}

}  // namespace

void serveMonthCards(Server& server) {
    server.answer([](Player& player, const MonthVipInfo&) { return infoOf(player); });
    server.answer(buy);
    server.answer(claim);
    // The big card bought in a store rather than with diamonds: the store's server credits it.
    server.offerPush("month-card-credited", [](Player& player) {
        MonthCardState& state = player.state<MonthCardState>();
        // Added to the days left, where buy refuses a running card: with 12 days left the card
        // then has 42. The payment has already been taken by the store, so nothing is spent here,
        // and the reply reports the new sum.
        state.days[0] += cardDays;
        state.lastBuy[0] = static_cast<int32_t>(player.now());
        p_reward_info2 granted;
        granted.gold = big.atOnce;
        gain(player, Currency::diamonds, big.atOnce);
        player.push(MonthVipSuccess{MonthCard::big, static_cast<uint16_t>(state.days[0]), granted});
    });
}

}  // namespace sandbox
