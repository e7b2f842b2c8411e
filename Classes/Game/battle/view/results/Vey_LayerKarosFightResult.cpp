/*
 * Shows victory or defeat in one of two layouts, chosen by whether there is a box to show, and
 * centres the box's icons.
 */
#include "Game/battle/view/results/Vey_LayerKarosFightResult.h"

#include "engine/nodes/Label.h"

Vey_LayerKarosFightResult::Vey_LayerKarosFightResult(bool won, const RewardValues& box)
    : showsBox_(won && !box.empty()) {
    // showsBox_ is already set here, as bind reads it to decide whether the places exist.
    loadLayout(showsBox_ ? "ccbfiles/gui_bounty_result.ccbi" : "ccbfiles/gui_megawar_result.ccbi");
    showOutcome(won);
    if (!showsBox_) return;
    const size_t place = showRewardIcons(places_, box);
    // A box of fewer than five stands in the middle of the row.
    if (place == 0 || place == places) return;
    // Half the width left over. With holders at 0, 100, 200, 300 and 400 and three filled, it is
    // (400 - 200) / 2 = 100, so the icons stand at 100, 200 and 300.
    const float shift = (places_[places - 1]->getPosition().x - places_[place - 1]->getPosition().x) / 2;
    for (size_t i = 0; i < place; ++i) places_[i]->setPositionX(places_[i]->getPosition().x + shift);
}

void Vey_LayerKarosFightResult::bind(LayoutBinder& layout) {
    if (showsBox_) layout.members("m_pNode{}", places_, 0);
    bindExit(layout, "onBackClicked");
}
