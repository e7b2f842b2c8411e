// An attribute's icon and value in a row.
#pragma once

#include <span>

#include "Game/items/data/ItemLines.h"
#include "Game/ui/view/LayoutBinder.h"

struct AttributeSlot {
    Member<Sprite> icon;
    Member<Label> value;
};

/// Hides the slots that are left over, and drops the lines that are.
void showAttributes(std::span<AttributeSlot> slots, const ItemTemplete& kind,
                    const std::vector<AttributeLine>& lines);
