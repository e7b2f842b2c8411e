// The growth fund: a thousand diamonds for VIP 4 and above, paid back at every tenth level.
#include "Common/Lookup.h"
#include "Game/events/data/GrowthFundMessages.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint8_t fundVipLevel = 4;
constexpr int64_t fundPrice = 1000;
constexpr uint32_t fundLevels[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};

// Only the purchase and the levels already paid out are kept; whether a reward can be claimed is
// worked out anew from the trainer's level.
struct GrowthFund {
    static constexpr auto name = "growthFund";
    bool bought = false;
    std::vector<uint32_t> claimed;
    void fields(auto& io) { io(bought, claimed); }
};

GrowthFundInfoReply describe(Player& player) {
    const GrowthFund& fund = player.state<GrowthFund>();
    GrowthFundInfoReply reply{static_cast<uint8_t>(fund.bought)};
    for (const uint32_t level : fundLevels) {
        using State = p_growth_fund_state::State;
        State state = State::unreached;
        // Claimed comes first, since a claimed level also meets the test below. With the fund
        // bought and a trainer at 35, levels 10 to 30 are claimable unless claimed, and 40 is
        // unreached.
        if (contains(fund.claimed, level)) {
            state = State::claimed;
        } else if (fund.bought && trainer(player).level >= level) {
            state = State::claimable;
        }
        reply.levels.push_back({level, state, {.gold = level * 20}});
    }
    return reply;
}

GrowthFundBuyResult buy(Player& player, const GrowthFundBuy&) {
    GrowthFund& fund = player.state<GrowthFund>();
    // A second purchase and a low VIP level get the same code, before any diamonds are touched.
    if (fund.bought || trainer(player).vipLevel < fundVipLevel) return {2};
    if (!spend(player, Currency::diamonds, fundPrice)) return {3};
    fund.bought = true;
    return {1};
}

GrowthFundClaimResult claim(Player& player, const GrowthFundClaim& request) {
    // The claim is judged by the same rows the page shows, so a level outside fundLevels, such as
    // 15, finds no row, and one claimed before is no longer claimable.
    const GrowthFundInfoReply state = describe(player);
    const p_growth_fund_state* level =
        findBy(state.levels, &p_growth_fund_state::level, uint32_t{request.value});
    if (!level || level->state != p_growth_fund_state::State::claimable) return {2};
    player.state<GrowthFund>().claimed.push_back(level->level);
    grant(player, level->reward);
    return {1};
}

}  // namespace

void serveGrowthFund(Server& server) {
    server.answer([](Player& player, const GrowthFundInfo&) { return describe(player); });
    server.answer(buy);
    server.answer(claim);
}

}  // namespace sandbox
