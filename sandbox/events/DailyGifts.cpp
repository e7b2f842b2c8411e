// What comes anew each day: the energy gifts, the sign-in with the emperor and the month's sign-in.
#include <chrono>

#include "Common/Lookup.h"
#include "Game/events/data/ActivityMessages.h"
#include "Game/events/data/SignRewardMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/events/Tasks.h"
#include "sandbox/items/Items.h"
#include "sandbox/player/Trainer.h"
#include "sandbox/pvp/Race.h"

namespace sandbox {
namespace {

// Answers the requests for three daily gifts: energy within set hours, signing in with the
// emperor, and the month's sign-in with its extra rewards for sums of signs. What was claimed is
// kept in the player's DailyGifts state as days and window starts, so a new day opens the gifts
// again by comparison, without a reset. Both claimEnergy and sign build the same view that the
// page is shown and look up the request in it, so what is offered and what is paid come from one
// place. Hours and days follow the server's clock.
constexpr std::pair<int, int> energyHours[] = {{12, 14}, {18, 20}, {21, 22}, {23, 24}};
constexpr uint8_t energyPerGift = 20;
// Both the most times a player can sign with the emperor and the number of signs that opens the
// box.
constexpr uint8_t emperorBoxes = 5;
/// An energy drink a day for each day signed.
constexpr uint16_t emperorGift = 20011;

struct DailyGifts {
    static constexpr auto name = "dailyGifts";
    /// The start of the last window whose energy was claimed.
    int32_t claimedWindow = 0;
    int64_t emperorSignDay = 0;
    uint8_t emperorSigns = 0;
    bool hasEmperorBox = false;
    // Zero matches no present day, so a player who has yet to sign is free to do so.
    int64_t signDay = 0;
    uint8_t signs = 0;
    std::vector<uint8_t> claimedSums;

    // Nine signs with the sum of 3 claimed leave the sum of 7 ready to collect. The sign days stay
    // at zero, so a veteran can still sign today.
    void start(Player& player) {
        if (!player.isVeteran()) return;
        emperorSigns = 2;
        signs = 9;
        claimedSums = {3};
    }
    void fields(auto& io) {
        io(claimedWindow, emperorSignDay, emperorSigns, hasEmperorBox, signDay, signs, claimedSums);
    }
};

int64_t today(Player& player) {
    return serverDayOf(player.now());
}

std::vector<Zan_MoneyEventEnergy> energyWindows(Player& player) {
    using Claim = Zan_MoneyEventEnergy::Claim;
    // The day number counts days on the server's clock, so the zone is subtracted to get a real
    // point in time. With a zone of 8, hour 12 lies 4 hours after midnight UTC; hour 24 is the
    // start of the next day.
    const auto at = [&](int hour) {
        return static_cast<int32_t>(today(player) * secondsPerDay + (hour - nServerZone) * secondsPerHour);
    };
    std::vector<Zan_MoneyEventEnergy> windows;
    for (const auto& [from, to] : energyHours) {
        const bool isClaimed = at(from) == player.state<DailyGifts>().claimedWindow;
        windows.push_back({at(from), at(to), energyPerGift, isClaimed ? Claim::claimed : Claim::open});
    }
    return windows;
}

RoleGetEnergyResult claimEnergy(Player& player, const RoleGetEnergy&) {
    const auto windows = energyWindows(player);
    // The result points into windows, which must therefore outlive it.
    const auto* window = findIf(windows, [&](const auto& each) { return each.holds(player.now()); });
    if (!window) return {2};
    // Starts are full timestamps, so the same hours tomorrow give another value and can be claimed
    // again. One remembered start is enough, because only the window holding the present moment
    // gets this far.
    if (std::exchange(player.state<DailyGifts>().claimedWindow, window->startTime) == window->startTime)
        return {3};
    gainTries(player, kBuyTimesType::energy, energyPerGift);
    countForTasks(player, TaskCount::energyClaims);
    return {1};
}

ActivitySignEmperorReply emperorInfo(Player& player, const ActivitySignEmperorInfo&) {
    using Sign = Zan_MoneySignEmperor::Sign;
    const auto& gifts = player.state<DailyGifts>();
    const Sign sign = gifts.emperorSignDay == today(player) ? Sign::done : Sign::due;
    return {{sign, gifts.emperorSigns, gifts.hasEmperorBox, 0, raceKingName(player)}};
}

ActivitySignUpResult signWithEmperor(Player& player, const ActivitySignUp&) {
    auto& gifts = player.state<DailyGifts>();
    if (gifts.emperorSignDay == today(player)) return {{2}};
    if (gifts.emperorSigns >= emperorBoxes) return {{3}};
    gifts.emperorSignDay = today(player);
    // The count is raised first, and both gifts use the new value: the third sign brings 30000
    // coins and 3 of the item.
    const uint32_t coins = ++gifts.emperorSigns * 10000;
    gain(player, Currency::coins, coins);
    giveItem(player, emperorGift, gifts.emperorSigns);
    // An item is packed into one number, its type in the upper 16 bits and its count in the lower
    // 16.
    return {{1,
             {{EmperorReward::coins, coins},
              {EmperorReward::item, uint32_t{emperorGift} << 16 | gifts.emperorSigns}}}};
}

ActivitySignRewardResult openEmperorBox(Player& player, const ActivitySignGetReward&) {
    auto& gifts = player.state<DailyGifts>();
    constexpr uint32_t diamonds = 200;
    // Tested before the flag is set, so that asking too early does not use up the box.
    if (gifts.emperorSigns < emperorBoxes) return {{3}};
    if (std::exchange(gifts.hasEmperorBox, true)) return {{2}};
    gain(player, Currency::diamonds, diamonds);
    return {{1, {{EmperorReward::diamonds, diamonds}}}};
}

TypedReward rewardOfDay(uint8_t day) {
    using enum TypedReward::Kind;
    // Amounts grow with each week, and the table is indexed by the day modulo 7. Day 10 falls in
    // week 2 at index 3 and gives 60 diamonds; days 7, 14, 21 and 28 fall on index 0, the monster.
    const uint32_t week = day / 7 + 1;
    const TypedReward byWeekday[] = {TypedReward::monster(day < 21 ? 4020 : 5030),
                                     {coins, week * 20000},
                                     TypedReward::item(20011, 2),
                                     {diamonds, week * 30},
                                     TypedReward::item(20001),
                                     {reputation, week * 200},
                                     TypedReward::item(22002)};
    return byWeekday[day % std::size(byWeekday)];
}

/// As many as the month has on the server's clock.
uint8_t daysOfMonth(const Player& player) {
    using namespace std::chrono;
    // The server's day number is read as days since 1970 to get the calendar date, whose month
    // then yields its last day, 29 in a leap February.
    const std::chrono::year_month_day date{sys_days{days{serverDayOf(player.now())}}};
    return static_cast<uint8_t>(unsigned{(date.year() / date.month() / last).day()});
}

SignRewardInfoReply signInfo(Player& player, const SignRewardInfo&) {
    const auto& gifts = player.state<DailyGifts>();
    SignRewardInfoReply reply{
        .result = 1, .sumSignCount = gifts.signs, .isGetSignReward = gifts.signDay == today(player)};
    // A slot stands for the number of the sign, not for a date: after nine signs, slots 1 to 9
    // show as taken, whichever days they were made on.
    for (uint8_t day = 1; day <= daysOfMonth(player); ++day)
        reply.monthSigns.push_back({day, {{rewardOfDay(day)}}, day <= gifts.signs});
    for (const uint8_t days : {3, 7, 15, 25}) {
        const Vey_RewardView rewards{{{TypedReward::Kind::diamonds, days * 20u}, TypedReward::item(22003)}};
        reply.sumSigns.push_back({days, rewards, contains(gifts.claimedSums, days)});
    }
    return reply;
}

SignRewardResult sign(Player& player, const SignReward& request) {
    auto& gifts = player.state<DailyGifts>();
    const SignRewardInfoReply month = signInfo(player, {});
    const bool isDaily = request.kind == SignRewardKind::today;
    // The slot points into month, so the reward granted below is the one the page shows. A sign
    // beyond the month's length finds no slot and is refused.
    const auto* slot = findBy(isDaily ? month.monthSigns : month.sumSigns, &Vey_SingleSignReward::signCount,
                              request.signCount);
    // A daily sign must be the very next one, and the first today: after nine signs only 10 will
    // do. A sum just has to be reached, so 7 is due then and 15 is not.
    const bool isDue = isDaily ? !month.isGetSignReward && request.signCount == gifts.signs + 1
                               : request.signCount <= gifts.signs;
    if (!slot || slot->isGet || !isDue) return {2, request.kind, request.signCount};
    // The claim is recorded before the reward is granted, and a refusal above has changed nothing.
    if (isDaily) {
        ++gifts.signs;
        gifts.signDay = today(player);
    } else {
        gifts.claimedSums.push_back(request.signCount);
    }
    grant(player, slot->rewards);
    return {1, request.kind, request.signCount, slot->rewards};
}

}  // namespace

void serveDailyGifts(Server& server) {
    server.answer(
        [](Player& player, const ActivityEnergy&) { return ActivityEnergyReply{energyWindows(player)}; });
    server.answer(claimEnergy);
    server.answer(emperorInfo);
    server.answer(signWithEmperor);
    server.answer(openEmperorBox);
    server.answer(signInfo);
    server.answer(sign);
}

}  // namespace sandbox
