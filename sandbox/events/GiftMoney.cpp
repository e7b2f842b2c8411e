// Gift money: three rounds of rebates, of which the first can be collected.
#include "Game/events/data/RebateMessages.h"
#include "Game/ui/data/ServerZone.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

using Line = Zan_DataRebateInfo;
using Status = Zan_DataRebateItem::Status;

constexpr uint8_t firstRound = 1;
constexpr Line coinLine{Line::Type::coins, 20, 600000};
constexpr Line diamondLine{Line::Type::diamonds, 10, 2400};

struct GiftMoney {
    static constexpr auto name = "giftMoney";
    bool isCollected = false;
    /// Once the player has been told that the event ends soon.
    uint32_t closeTime = 0;
    void fields(auto& io) { io(isCollected, closeTime); }
};

ActivityRebateInfoReply describe(Player& player) {
    const GiftMoney& state = player.state<GiftMoney>();
    const Status first = state.isCollected ? Status::collected : Status::collectable;
    const uint32_t closeTime = state.closeTime ? state.closeTime : player.now() + 3 * secondsPerDay;
    return {.status = static_cast<uint8_t>(player.now() < closeTime ? 1 : 0),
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
                 .lines = {coinLine, diamondLine, {Line::Type::reputation, 30, 900}}},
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
