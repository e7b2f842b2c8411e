// The entrance of composing. It also keeps the lucky period and the offers of mega compose.
#pragma once

#include "Game/growth/data/ComposeMessages.h"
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
    uint32_t getStopTime() const { return luck_.stopTime; }
    const std::string& getContent() const { return luck_.content; }
    bool isLuckyTime() const { return serverTime() < luck_.stopTime; }
    bool isLuckyItemStar(int star) const { return isLucky(luck_.itemStars, star); }
    bool isLuckyGerStar(int star) const { return isLucky(luck_.gerStars, star); }

    const std::vector<p_compose_mega_config>& getMegaConfigs() const { return megaConfigs_; }

private:
    void sc_combine_info(const CombineInfoReply& reply);
    void sc_combine_mega_info(const CombineMegaInfoReply& reply);
    void sc_combine_do_mega(const CombineDoMegaResult& reply);
    bool isLucky(const std::vector<uint8_t>& stars, int star) const;

    CombineInfoReply luck_;
    std::vector<p_compose_mega_config> megaConfigs_;
};
