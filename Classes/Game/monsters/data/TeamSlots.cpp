/*
 * Resolves the ids that a slot stores into records by asking the monster and item managers on each
 * call. TeamSlot::records bundles the results as pointers in a TeamDataStruct, on which the item
 * and suit checks then work.
 */
#include "Game/player/data/TeamSlots.h"

#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"

bool TeamDataStruct::wears(uint32_t itemTypeID) const {
    return std::ranges::any_of(items,
                               [=](const ItemData* item) { return item && item->itemID == itemTypeID; });
}

// Only the equipment positions are counted. They start at 1, hence the offset; position 0 and the
// runes are left out.
int TeamDataStruct::countSuitParts(int suitID) const {
    const auto equipment = std::span(items).subspan(1, ItemPosition::equipmentTypes.size());
    return static_cast<int>(std::ranges::count_if(
        equipment, [=](const ItemData* item) { return item && item->isSuitPart(suitID); }));
}

const GerData* TeamSlot::getGer() const {
    return gerID ? Zan_GerManager::getInstance()->getGerDataByUID(gerID) : nullptr;
}

// Null for a position outside the slot, for an empty one and for a uid that the manager finds no
// item for.
const ItemData* TeamSlot::getItem(size_t position) const {
    const uint64_t* uid = elementAt(itemUIDs, position);
    return uid && *uid ? ItemManager::getInstance()->getItemDataByUID(*uid) : nullptr;
}

TeamDataStruct TeamSlot::records() const {
    TeamDataStruct records{.ger = getGer()};
    for (size_t position = 0; position < itemPositionCount; ++position)
        records.items[position] = getItem(position);
    return records;
}

// Looked up from the monster's own fight power; 0 for an empty slot.
int32_t LieutenantData::getFighterChange() const {
    const GerData* ger = getGer();
    return ger ? Zan_TeamData::getInstance()->getFightPowerToAddByFightPower(ger->fightPower) : 0;
}
