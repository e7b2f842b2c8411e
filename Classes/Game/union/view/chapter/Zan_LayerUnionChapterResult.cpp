/*
 * Fills the result window of a chapter fight from the values passed in: outcome, reward icons and
 * remaining attacks.
 */
#include "Game/union/view/chapter/Zan_LayerUnionChapterResult.h"

#include "Common/text/Format.h"
#include "Game/rewards/view/RewardGrid.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/placement.h"
#include "engine/nodes/Label.h"

Zan_LayerUnionChapterResult::Zan_LayerUnionChapterResult(bool won, const RewardValues& rewards,
                                                         uint32_t attacksLeft) {
    loadLayout("ccbfiles/gui_union_chapter_result.ccbi");
    showOutcome(won);
    // Stops at the end of the rewards or of the places, whichever comes first, so further rewards
    // are left out.
    for (size_t i = 0; i < rewards.size() && i < rewardsShown; ++i) {
        RankedReward reward{};
        static_cast<RewardTempleteValue&>(reward) = rewards[i];
        // A reward of another kind leaves its own place empty rather than passing it on: item,
        // other, monster fill the first and third places, and the second is then hidden.
        if (rewards[i].type == RewardKind::item || rewards[i].type == RewardKind::monster)
            addCentered(*places_[i], makeRewardIcon(reward));
    }
    // The places left empty give up their room, so the rewards stand in the middle of the row.
    for (const Member<Node>& place : places_) place->setVisible(!place->getChildren().empty());
    left_->setText(shown::count(attacksLeft));
}

void Zan_LayerUnionChapterResult::bind(LayoutBinder& layout) {
    layout.members("item{}", places_);
    layout.member("m_pLeftNum", left_);
    bindExit(layout, "onBackClick");
}
