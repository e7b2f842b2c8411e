/*
 * Shows a rank as a plus badge below perfectItemRank, and as the perfect flag from there on. bind
 * has to run before show.
 */
#include "Game/items/view/rows/EquipRankMarks.h"

#include "Common/text/Format.h"
#include "Game/player/data/ItemIds.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

void EquipRankMarks::bind(LayoutBinder& layout) {
    layout.member("m_pRankNode", badge_);
    layout.member("m_pRank", rank_);
    layout.member("m_pPerfectFlag", perfectMark_);
    layout.member("m_pPlus", plus_);
    layout.member("m_pPerfectRank", stage_);
}

void EquipRankMarks::show(int rank) {
    // Past the last stage's numeral only a garbled reply goes: it has no mark.
    const bool known = rank >= 0 && rank <= perfectItemRank + NSGameHelper::highestNumeral;
    rank_->setText(std::string("+") + shown::count(rank));
    badge_->setVisible(known && rank > 0 && rank < perfectItemRank);
    perfectMark_->setVisible(known && rank >= perfectItemRank);
    plus_->setVisible(known && rank > perfectItemRank);
    // The stage counts from perfectItemRank: exactly there the flag stands alone, and one rank
    // higher adds the plus and stage 1. The -1 stands for no stage.
    NSGameHelper::showNumeral(stage_, known && rank > perfectItemRank ? rank - perfectItemRank : -1);
}
