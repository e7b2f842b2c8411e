#include "Game/events/view/treasure/Zan_LayerKingStoreHouseRank.h"

#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/events/view/treasure/Zan_NodeKingHouseRankUint.h"
#include "Game/ui/view/placement.h"

Zan_LayerKingStoreHouseRank::Zan_LayerKingStoreHouseRank() {
    loadLayout("ccbfiles/gui_main_Kingstorehouse.ccbi");
    const Zan_KingTreasuresEventManager& hunt = *Zan_KingTreasuresEventManager::getInstance();
    list_.show(scroller_, hunt.getRank(), [](int index) -> Ref<Node> {
        const p_treaHouse_ranker* entry =
            Zan_KingTreasuresEventManager::getInstance()->queryTop20RankInfoByIndex(index);
        return entry ? make<Zan_NodeKingHouseRankUint>(entry) : nullptr;
    });
    addCentered(*selfRank_, make<Zan_NodeKingHouseRankUint>(&hunt.querySelfRankInfo()));
}

void Zan_LayerKingStoreHouseRank::bind(LayoutBinder& layout) {
    layout.member("m_pScoller", scroller_);
    layout.member("selfranknode", selfRank_);
    layout.button("onCloseClick", [this] { removeFromParent(); });
}
