/*
 * Lists the possible contents of one box, asking the manager that the source names. The
 * constructor only stores the box index, source and key and loads the layout; the rows are made in
 * onResetWnd, which fetches the contents again whenever it runs.
 */
#include "Game/ui/view/rewards/Zan_LayerKingBoxInfo.h"

#include "Game/events/data/Vey_TurnTableManager.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/shop/Vey_VIPShopInterface.h"
#include "Game/ui/view/rewards/Vey_TreasureBaseBoxInfoUnit.h"

Zan_LayerKingBoxInfo::Zan_LayerKingBoxInfo(uint16_t boxIndex, Source source, int32_t key)
    : boxIndex_(boxIndex), source_(source), key_(key) {
    loadLayout("ccbfiles/gui_main_itemlist7.ccbi");
}

void Zan_LayerKingBoxInfo::bind(LayoutBinder& layout) {
    layout.member("itemlist", holder_);
    layout.button("onCloseClick", [this] { popLayer(Reset::no); });
}

void Zan_LayerKingBoxInfo::onResetWnd() {
    list_.show(holder_, contents(),
               [](const PropInfo& prop) { return make<Vey_TreasureBaseBoxInfoUnit>(prop); });
}

std::vector<PropInfo> Zan_LayerKingBoxInfo::contents() const {
    switch (source_) {
        case Source::kingTreasure:
            return Zan_KingTreasuresEventManager::getInstance()->getBoxRewardInfoByIndex(boxIndex_);
        case Source::turnTable:
            return Vey_TurnTableManager::getInstance()->getBoxRewardInfoByIndex(boxIndex_);
        case Source::vipShop: {
            // The shop fills this list through a reference, and without a shop entrance it stays
            // empty. Index and key are narrowed to eight bits, so both have to lie between 0 and
            // 255.
            std::vector<PropInfo> contents;
            if (const auto* shop = findEntrance<Vey_VIPShopInterface>())
                shop->getBoxRewardInfoByIndex(contents, static_cast<uint8_t>(boxIndex_),
                                              static_cast<uint8_t>(key_));
            return contents;
        }
    }
    // Reached only by a value outside the enumeration, since each named source returns above.
    return {};
}
