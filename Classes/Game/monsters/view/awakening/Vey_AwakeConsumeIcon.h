// One cost of an awakening, a recast or a perfect refine: items, or monsters of a kind.
#pragma once

#include "Game/monsters/view/CostCell.h"

/// 124x160, and its position is its middle. Type id 0 leaves it empty.
class Vey_AwakeConsumeIcon : public CostCell {
public:
    enum class Kind { item, monster };

    Vey_AwakeConsumeIcon(Kind kind, uint16_t typeId, int64_t needed, int64_t owned);
    /// An item or a currency, against what the player has of it.
    Vey_AwakeConsumeIcon(uint16_t itemTypeId, int64_t needed)
        : Vey_AwakeConsumeIcon(Kind::item, itemTypeId, needed, ownedCount(itemTypeId)) {}

private:
    void onIconClick() override;

    uint16_t monsterTypeId_ = 0;
};
