#include "Game/items/view/rows/EquipRankMarks.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemIds.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"

void EquipRankMarks::bind(LayoutBinder& layout) {
    layout.member("m_pRankNode", badge_);
    layout.member("m_pRank", rank_);
    layout.member("m_pPerfectFlag", perfectMark_);
    layout.member("m_pPlus", plus_);
    layout.member("m_pPerfectRank", stage_);
}

void EquipRankMarks::show(int rank) {
    rank_->setText(format("+%d", rank));
    badge_->setVisible(rank > 0 && rank < perfectItemRank);
    perfectMark_->setVisible(rank >= perfectItemRank);
    plus_->setVisible(rank > perfectItemRank);
    stage_->setVisible(rank > perfectItemRank);
    if (rank <= perfectItemRank) return;
    engine::loadSheet("number_vip.plist");
    NSGameHelper::setSpriteFrameWithFrameCache(stage_, format("level_%d.png", rank - perfectItemRank));
}
