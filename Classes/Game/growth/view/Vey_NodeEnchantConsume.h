// One material of an enchant level's price.
#pragma once

#include "Game/monsters/view/CostCell.h"

/// 124x160, and its position is its middle.
class Vey_NodeEnchantConsume : public CostCell {
public:
    /// Which of the level's amounts is needed: the item's own, or that of the enchant type's stones.
    enum class Cost { material, stones };

    Vey_NodeEnchantConsume(uint16_t itemTypeId, int level, Cost cost);
};
