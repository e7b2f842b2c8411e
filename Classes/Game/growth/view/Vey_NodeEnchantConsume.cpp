/*
 * Shows one material with the owned count beside the amount that the enchant level asks for.
 */
#include "Game/growth/view/Vey_NodeEnchantConsume.h"

#include "Common/Lookup.h"
#include "Game/items/data/Vey_EnchantManage.h"

namespace {

uint32_t neededCount(uint16_t itemTypeId, int level, Vey_NodeEnchantConsume::Cost cost) {
    const auto* records =
        valueAt(Vey_EnchantManage::getInstance()->getConsumeDataMap(), static_cast<uint8_t>(level));
    // A level without records needs nothing, and front() must not be called on an empty list.
    if (!records || records->empty()) return 0;
    // The stone amount is taken from the level's first record, whatever the item; a material has
    // to match a record by its id.
    if (cost == Vey_NodeEnchantConsume::Cost::stones) return records->front().consumeStoneNum;
    const auto* record = findBy(*records, &Vey_EnchantConsumeData::enchantConsumeID, itemTypeId);
    return record ? record->num : 0;
}

}  // namespace

Vey_NodeEnchantConsume::Vey_NodeEnchantConsume(uint16_t itemTypeId, int level, Cost cost) {
    if (showItem(itemTypeId)) showCounts(ownedCount(itemTypeId), neededCount(itemTypeId, level, cost));
}
