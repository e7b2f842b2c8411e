// The entrance of the growth fund, and the client's copy of its levels.
#pragma once

#include "Game/events/ActivityEntrances.h"
#include "Game/events/data/GrowthFundMessages.h"

class Vey_FoundationInterface : public Vey_CommandActivaty {
public:
    Vey_FoundationInterface();

    Ref<Zan_LayerWindow> createEntryDialog() override;
    /// Asks for the levels again.
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// The window asks for the levels when it opens.
    void onLoadingScene() override {}

    void cs_monthVIP_get_growth_fund_info();
    void cs_monthVIP_buy_growth_fund();
    /// The row that asks handles the reply.
    void cs_monthVIP_get_growth_reward(uint16_t level);

    bool isBought() const { return bought_ == 1; }
    const std::vector<p_growth_fund_state>& getLevels() const { return levels_; }
    /// Null for a level that the list lacks.
    p_growth_fund_state* findLevel(uint32_t level);

private:
    std::vector<p_growth_fund_state> levels_;
    uint8_t bought_ = 0;
};
