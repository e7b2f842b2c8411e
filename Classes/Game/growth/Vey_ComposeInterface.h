// The entrance of composing. It also keeps the lucky period and the offers of mega compose.
#pragma once

#include <array>

#include "Game/items/data/ComposeMessages.h"
#include "Game/player/CCFunctionInterface.h"

class Vey_ComposeInterface : public NSGameFunction::CCFunctionInterface {
public:
    Vey_ComposeInterface();

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    void onLoadingScene() override;

    void cs_combine_info();
    void cs_combine_mega_info();
    /// Without a material it sends nothing, and tells the player which monster to put in.
    void cs_combine_do_mega(uint16_t configID, uint64_t material);

    /// When the lucky period ends, by the server's clock, and its description.
    uint32_t getStopTime() const { return stopTime_; }
    const std::string& getContent() const { return content_; }
    bool isLuckyTime() const { return serverTime() < stopTime_; }
    bool isLuckyItemStar(int star) const { return isLucky(itemStars_, star); }
    bool isLuckyGerStar(int star) const { return isLucky(gerStars_, star); }

    const std::vector<p_compose_mega_config>& getMegaConfigs() const { return megaConfigs_; }

private:
    void sc_combine_info(const CombineInfoReply& reply);
    void sc_combine_mega_info(const CombineMegaInfoReply& reply);
    void sc_combine_do_mega(const CombineDoMegaResult& reply);
    using LuckySlots = std::array<uint8_t, 7>;
    bool isLucky(const LuckySlots& stars, int star) const;

    uint32_t stopTime_ = 0;
    std::string content_;
    /// Seven slots each, 0 when empty. A reply fills them from the first; the slots after its stars keep
    /// the stars they held.
    LuckySlots gerStars_{};
    LuckySlots itemStars_{};
    std::vector<p_compose_mega_config> megaConfigs_;
};
