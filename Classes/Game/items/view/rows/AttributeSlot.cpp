/*
 * Pairs a row's fixed slots with attribute lines by index: of three lines for two slots the third
 * is dropped, and a single line leaves the second slot hidden.
 */
#include "Game/items/view/rows/AttributeSlot.h"

#include "Common/description/Zan_GameInfo.h"
#include "Game/items/data/ItemManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

void showAttributes(std::span<AttributeSlot> slots, const ItemTemplete& kind,
                    const std::vector<AttributeLine>& lines) {
    for (size_t index = 0; index < slots.size(); ++index) {
        auto& [icon, value] = slots[index];
        icon->setVisible(index < lines.size());
        value->setVisible(index < lines.size());
        if (index >= lines.size()) continue;
        value->setText(lines[index].value);
        // A type without an entry still shows its value, beside whatever picture the icon had.
        if (const auto* entry = attributeEntry(kind, lines[index].type))
            ItemManager::setSpriteFrame(icon, entry->queryValue("Icon").toString());
    }
}
