/*
 * Builds the row of one band of ranks: its rank text, its rewards in fixed slots, and the crown
 * and background that decorateRankRow picks by the band's ordinal.
 */
#include "Game/rewards/view/ranks/Vey_RankRewardUnit.h"

#include "Common/text/Format.h"
#include "Game/items/view/ItemLooks.h"
#include "Game/monsters/view/MonsterLooks.h"
#include "Game/ui/data/ShownFigures.h"
#include "Game/ui/view/NSGameHelper.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/NinePatch.h"

Vey_RankRewardUnit::Vey_RankRewardUnit(const RankReward& band) {
    loadLayout("ccbfiles/obj_function_reward.ccbi");
    rank_->setText(band.rank);
    for (size_t slot = 0; slot < slotCount; ++slot) {
        // A band with two items shows slots 0 and 1 and hides slot 2. Items beyond the last slot
        // are not shown.
        slots_[slot]->setVisible(slot < band.items.size());
        if (slot < band.items.size()) showItem(slot, band.items[slot]);
    }
    decorateRankRow(static_cast<uint32_t>(band.ordinal), false, *crown_, *background_);
}

void Vey_RankRewardUnit::bind(LayoutBinder& layout) {
    layout.member("rank", rank_);
    layout.member("huangGuan", crown_);
    layout.member("background", background_);
    layout.members("NodeItem{}", slots_);
    layout.members("ItemIcon{}", pictures_);
    layout.members("boder{}", frames_);
    layout.members("num{}", names_);
}

void Vey_RankRewardUnit::showItem(size_t slot, const PropInfo& item) {
    const NSGameHelper::IconWidgets icon{pictures_[slot], names_[slot], frames_[slot]};
    const int typeId = static_cast<int>(item.templateId);
    // The item helper reports false for an id it does not know, which is then tried as a monster.
    if (!NSGameHelper::setItemIconDetailByTid(typeId, 0, icon))
        NSGameHelper::setMonsterIconDetailByTid(typeId, 0, icon);
    // The helper has just written the name, and the count is appended to it, so this must come
    // last.
    icon.name->setText(format("%s*%s", icon.name->getText(), shown::count(item.count)));
}
