/*
 * Fills a cost cell with an item or a monster and its counts; only a monster that could be shown
 * keeps its type for the click.
 */
#include "Game/monsters/view/awakening/Vey_AwakeConsumeIcon.h"

#include "Game/monsters/view/openGerDetail.h"

Vey_AwakeConsumeIcon::Vey_AwakeConsumeIcon(Kind kind, uint16_t typeId, int64_t needed, int64_t owned) {
    if (kind == Kind::item) {
        showItem(typeId);
    } else if (showMonster(typeId)) {
        monsterTypeId_ = typeId;
    }
    showCounts(owned, needed);
}

void Vey_AwakeConsumeIcon::onIconClick() {
    monsterTypeId_ != 0 ? openGerDetailByType(monsterTypeId_) : CostCell::onIconClick();
}
