#include "Game/growth/Vey_ComposeInterface.h"

#include <algorithm>

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/growth/view/compose/Vey_LayerComposeMain.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/view/entries/TownEntries.h"
#include "Game/ui/Zan_Message.h"

constexpr int topStar = 7;

Vey_ComposeInterface::Vey_ComposeInterface() : CCFunctionInterface(FunctionType::compose) {
    listen(&Vey_ComposeInterface::sc_combine_info);
    listen(&Vey_ComposeInterface::sc_combine_mega_info);
    listen(&Vey_ComposeInterface::sc_combine_do_mega);
}

Ref<Zan_LayerWindow> Vey_ComposeInterface::createEntryDialog() {
    return make<Vey_NodeComposeEntry>();
}

Ref<Zan_LayerWindow> Vey_ComposeInterface::createFunctionDialog() {
    return make<Vey_LayerComposeMain>();
}

void Vey_ComposeInterface::onLoadingScene() {
    cs_combine_info();
    cs_combine_mega_info();
}

void Vey_ComposeInterface::cs_combine_info() {
    send(CombineInfo{});
}

void Vey_ComposeInterface::sc_combine_info(const CombineInfoReply& reply) {
    stopTime_ = reply.stopTime;
    content_ = reply.content;
    const auto fill = [](LuckySlots& slots, const std::vector<uint8_t>& stars) {
        std::copy_n(stars.begin(), std::min(stars.size(), slots.size()), slots.begin());
    };
    fill(gerStars_, reply.gerStars);
    fill(itemStars_, reply.itemStars);
}

bool Vey_ComposeInterface::isLucky(const LuckySlots& stars, int star) const {
    return star >= 1 && star <= topStar && isLuckyTime() && contains(stars, star);
}

void Vey_ComposeInterface::cs_combine_mega_info() {
    send(CombineMegaInfo{});
}

void Vey_ComposeInterface::sc_combine_mega_info(const CombineMegaInfoReply& reply) {
    megaConfigs_ = reply.configs;
}

void Vey_ComposeInterface::cs_combine_do_mega(uint16_t configID, uint64_t material) {
    if (material != 0) {
        Zan_Message::showWait();
        return send(CombineDoMega{configID, material});
    }
    for (const p_compose_mega_config& config : megaConfigs_) {
        if (config.configID != configID || config.price.gers.empty()) continue;
        const p_ger_unit& needed = config.price.gers.front();
        const std::string name = Zan_GerManager::getInstance()->getGerRealName(
            static_cast<uint16_t>(needed.gerTypeID), static_cast<uint16_t>(needed.gerQuality));
        Zan_Message::showMessage(format(getText("30000035"), name));
    }
}

// The compose window acts on the result.
void Vey_ComposeInterface::sc_combine_do_mega(const CombineDoMegaResult&) {
    Zan_Message::removeALLMessage();
}
