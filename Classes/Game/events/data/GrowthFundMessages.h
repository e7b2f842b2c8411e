// The growth fund: bought once, it pays a reward at each trainer level of the server's list.
#pragma once

#include "Common/net/Wire.h"
#include "Game/player/data/Zan_RewardData.h"

struct p_growth_fund_state {
    enum class State : uint8_t { unreached = 1, claimable, claimed };

    /// Thirty-two bits here, though a claim names it in sixteen.
    uint32_t level = 0;
    State state{};
    Zan_RewardData reward;

    void fields(auto& io) { io(level, state, reward); }
};

using GrowthFundInfo = EmptyMessage<14708>;

struct GrowthFundInfoReply {
    static constexpr MessageId id = 14709;
    uint8_t bought = 0;
    std::vector<p_growth_fund_state> levels;
    void fields(auto& io) { io(bought, levels); }
};

using GrowthFundBuy = EmptyMessage<14710>;
using GrowthFundBuyResult = ResultMessage<14711>;

using GrowthFundClaim = ValueMessage<14712, uint16_t>;
using GrowthFundClaimResult = ResultMessage<14713>;
