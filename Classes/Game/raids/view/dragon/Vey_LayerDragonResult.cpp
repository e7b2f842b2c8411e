#include "Game/raids/view/dragon/Vey_LayerDragonResult.h"

Vey_LayerDragonResult::Vey_LayerDragonResult(bool won, const RewardValues& rewards) {
    loadLayout("ccbfiles/gui_dragon_result.ccbi");
    showOutcome(won);
    // The places left over give up their room, so the rewards stand in the middle of the row.
    const size_t filled = showRewardIcons(places_, rewards);
    for (size_t i = filled; i < places_.size(); ++i) places_[i]->setVisible(false);
}

void Vey_LayerDragonResult::bind(LayoutBinder& layout) {
    layout.members("m_pNode{}", places_, 0);
    bindExit(layout, "onBackClicked");
}
