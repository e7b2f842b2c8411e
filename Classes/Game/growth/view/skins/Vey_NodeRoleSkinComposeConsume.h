// One material of a skin or of one of its stages.
#pragma once

#include "Game/monsters/view/CostCell.h"

/// 100x104.
class Vey_NodeRoleSkinComposeConsume : public CostCell {
public:
    /// Null for the id 0, which marks an empty slot.
    static Ref<Vey_NodeRoleSkinComposeConsume> create(int32_t itemTypeId, int32_t needed) {
        const auto id = static_cast<uint16_t>(itemTypeId);
        return id != 0 ? make<Vey_NodeRoleSkinComposeConsume>(id, needed) : nullptr;
    }

    Vey_NodeRoleSkinComposeConsume(uint16_t itemTypeId, int32_t needed)
        : CostCell("ccbfiles/obj_item_icon_skin.ccbi") {
        if (showItem(itemTypeId)) showCounts(ownedCount(itemTypeId), needed);
    }
};
