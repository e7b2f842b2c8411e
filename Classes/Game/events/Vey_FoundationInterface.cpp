/*
 * Each info reply replaces both the bought flag and the level list, and a successful purchase asks
 * for that reply again.
 */
#include "Game/events/Vey_FoundationInterface.h"

#include "Common/Lookup.h"
#include "Game/events/view/fund/Vey_LayerFoundation.h"
#include "Game/player/view/entries/Vey_NodeSubActivatyEntry.h"

namespace {

class Vey_FoundationEntry : public Vey_NodeSubActivatyEntry {
public:
    Vey_FoundationEntry() : Vey_NodeSubActivatyEntry(FunctionType::growthFund) {}
};

}  // namespace

Vey_FoundationInterface::Vey_FoundationInterface() : Vey_CommandActivaty(FunctionType::growthFund) {
    listen<GrowthFundInfoReply>([this](const auto& reply) {
        bought_ = reply.bought;
        levels_ = reply.levels;
    });
    listen<GrowthFundBuyResult>([this](const auto& reply) {
        if (reply.result != 1) return;
        // Set at once, so that isBought() is already true while the info reply asked for below is
        // still on its way.
        bought_ = 1;
        cs_monthVIP_get_growth_fund_info();
    });
}

Ref<Zan_LayerWindow> Vey_FoundationInterface::createEntryDialog() {
    return make<Vey_FoundationEntry>();
}

Ref<Zan_LayerWindow> Vey_FoundationInterface::createFunctionDialog() {
    cs_monthVIP_get_growth_fund_info();
    return make<Vey_LayerFoundation>();
}

void Vey_FoundationInterface::cs_monthVIP_get_growth_fund_info() {
    send(GrowthFundInfo{});
}

void Vey_FoundationInterface::cs_monthVIP_buy_growth_fund() {
    send(GrowthFundBuy{});
}

void Vey_FoundationInterface::cs_monthVIP_get_growth_reward(uint16_t level) {
    send(GrowthFundClaim{level});
}

// The pointer leads into levels_, and the next info reply assigns that vector anew, so look the
// level up again after each reply instead of keeping it.
p_growth_fund_state* Vey_FoundationInterface::findLevel(uint32_t level) {
    return findBy(levels_, &p_growth_fund_state::level, level);
}
