/*
 * Shows victory or defeat and the amount earned; the layout has to load before the amount is set,
 * because loading binds its label.
 */
#include "Game/battle/view/results/Zan_LayerUnionOrzResult.h"

#include "Common/text/Format.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/nodes/Label.h"

Zan_LayerUnionOrzResult::Zan_LayerUnionOrzResult(bool won, uint32_t rewardNumber) {
    loadLayout("ccbfiles/gui_union_orz_result.ccbi");
    showOutcome(won);
    reward_->setText(shown::count(rewardNumber));
}

void Zan_LayerUnionOrzResult::bind(LayoutBinder& layout) {
    layout.member("text_exp", reward_);
    bindExit(layout, "onBackClick");
}
