// Gift money: three rounds of rebates, of which the first can be collected.
#include "Game/events/data/RebateMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/events/Activities.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

using Line = Zan_DataRebateInfo;
using Status = Zan_DataRebateItem::Status;

constexpr uint8_t firstRound = 1;
constexpr Line coinLine{Line::Type::coins, 20, 600000};
constexpr Line diamondLine{Line::Type::diamonds, 10, 2400};
/// What the second round had counted when the player came.
constexpr uint32_t coinsCounted = 600000, diamondsCounted = 2400, badgesCounted = 900;

struct GiftMoney {
    static constexpr auto name = "giftMoney";
    bool isCollected = false;
    /// Set when the event is first described, so that it ends at one time however often the game asks.
    uint32_t closeTime = 0;
    /// What the player has spent since, which the running round counts.
    uint32_t coinsSpent = 0, diamondsSpent = 0, badgesSpent = 0;
    void fields(auto& io) { io(isCollected, closeTime, coinsSpent, diamondsSpent, badgesSpent); }
};

uint32_t plus(uint32_t counted, uint32_t spent) {
    return counted + std::min(spent, UINT32_MAX - counted);
}

ActivityRebateInfoReply describe(Player& player) {
    GiftMoney& state = player.state<GiftMoney>();
    const Status first = state.isCollected ? Status::collected : Status::collectable;
    if (state.closeTime == 0) state.closeTime = player.now() + 3 * secondsPerDay;
    const uint32_t closeTime = state.closeTime;
    return {
        .status = static_cast<uint8_t>(player.now() < closeTime ? 1 : 0),
        .name = "消费返利",
        .description = "活动期间花费的金币、钻石和徽章将按比例返还。",
        .icon = "btn_activity_9.png",
        .startTime = player.now() - secondsPerDay,
        .closeTime = closeTime,
        .items = {
            {.rebateID = firstRound, .name = "第一期", .status = first, .lines = {coinLine, diamondLine}},
            {.rebateID = 2,
             .name = "第二期",
             .status = Status::running,
             .lines = {{Line::Type::coins, coinLine.ratio, plus(coinsCounted, state.coinsSpent)},
                       {Line::Type::diamonds, diamondLine.ratio, plus(diamondsCounted, state.diamondsSpent)},
                       {Line::Type::reputation, 30, plus(badgesCounted, state.badgesSpent)}}},
            // A round that has not begun has counted nothing yet, so it has no rebate to show.
            {.rebateID = 3, .name = "第三期", .status = Status::notStarted}}};
}

ActivityRebateRewardResult collect(Player& player, const ActivityRebateGetReward& request) {
    if (request.value != firstRound || std::exchange(player.state<GiftMoney>().isCollected, true)) return {2};
    const Zan_DataRebateReward reward{static_cast<uint32_t>(coinLine.getRebate()),
                                      static_cast<uint32_t>(diamondLine.getRebate())};
    grant(player, reward.getRewardTemplateValueArray());
    player.push(describe(player));
    return {1, {reward}};
}

}  // namespace

void countSpendingForGiftMoney(Player& player, Currency currency, int64_t amount) {
    GiftMoney& state = player.state<GiftMoney>();
    if (amount <= 0 || state.closeTime == 0 || player.now() >= state.closeTime) return;
    uint32_t* spent = currency == Currency::coins        ? &state.coinsSpent
                      : currency == Currency::diamonds   ? &state.diamondsSpent
                      : currency == Currency::reputation ? &state.badgesSpent
                                                         : nullptr;
    if (!spent) return;
    *spent = plus(*spent, static_cast<uint32_t>(std::min<int64_t>(amount, UINT32_MAX)));
    // The game asks for the rounds again.
    player.push(ActivityRebateChanged{});
}

void serveGiftMoney(Server& server) {
    server.answer([](Player& player, const ActivityRebateInfo&) { return describe(player); });
    server.answer(collect);
    server.offerPush("gift-money", [](Player& player) { player.push(describe(player)); });
    // What the player spends elsewhere moves the rebates; the game asks for them again.
    server.offerPush("gift-money-spent", [](Player& player) { player.push(ActivityRebateChanged{}); });
    server.offerPush("gift-money-ends", [](Player& player) {
        player.state<GiftMoney>().closeTime = player.now() + 2;
        player.push(describe(player));
    });
}

}  // namespace sandbox
