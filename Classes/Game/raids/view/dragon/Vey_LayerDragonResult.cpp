#include "Game/raids/view/dragon/Vey_LayerDragonResult.h"

Vey_LayerDragonResult::Vey_LayerDragonResult(bool won, const RewardValues& rewards) {
    loadLayout("ccbfiles/gui_dragon_result.ccbi");
    showOutcome(won);
    showRewardIcons(places_, rewards);
}

void Vey_LayerDragonResult::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", places_, 0);
    bindExit(layout, "onBackClicked");
}
