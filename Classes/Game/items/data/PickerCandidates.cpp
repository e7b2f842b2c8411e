/*
 * Builds the uid lists that pickers offer, by filtering the item manager's lists and then ordering
 * what is left. Slot lists choose by position and put free pieces before worn ones; most material
 * lists share a test for spare pieces or an ordering by how little has been put into a piece.
 * Results leave as uids, so a list that is kept holds no pointers into the store.
 */
#include "Game/items/data/PickerCandidates.h"

#include <algorithm>

#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Wearers.h"

namespace Candidates {
namespace {

constexpr int highestTreasureFoodStar = 4;

const ItemManager& store() {
    return *ItemManager::getInstance();
}

ItemRefs itemsWhere(ItemList list, auto fits) {
    ItemRefs items = store().getItems(list);
    std::erase_if(items, [&](const ItemData* item) { return !fits(*item); });
    return items;
}

// Compares rank first, then level, then whether the piece is enchanted, then the enchantment's
// level. A piece of rank 0 and level 30 thus comes before one of rank 1 and level 1. Equal pieces
// keep the store's order, as the sort is stable.
Uids cheapestFirst(ItemRefs items) {
    std::ranges::stable_sort(items, {}, [](const ItemData* item) {
        return std::tuple(item->itemRank, item->itemLevel, item->enchantType != 0, item->enchantLevel);
    });
    return uidsOf(items);
}

// An owner of 0 means that nobody wears the piece. Comparing uids keeps the target from being
// offered as its own material.
bool isSpareTwin(const ItemData& item, const ItemData& target) {
    return item.itemType == target.itemType && item.itemUID != target.itemUID && item.itemGerID == 0 &&
           item.getTemplateStar() == target.getTemplateStar();
}

// An empty slot and a uid that the store does not know both give none.
ItemType badgeTypeAt(uint8_t position) {
    const uint64_t uid = trainerWears(position);
    const ItemData* badge = uid != 0 ? store().getItemDataByUID(uid) : nullptr;
    return badge ? badge->itemType : ItemType::none;
}

/// One type of badge never sits in two slots.
ItemRefs badgesFor(uint8_t position) {
    // A filled slot offers only the type it already holds, which cannot clash with the other two.
    // An empty slot offers the types found in no slot: with badge1 at 131 and badge2 at 132, slot
    // 133 offers badge3 alone.
    if (const ItemType worn = badgeTypeAt(position); worn != ItemType::none)
        return store().getItemsOfType(worn);
    return itemsWhere(ItemList::badges, [](const ItemData& badge) {
        return std::ranges::find(ItemPosition::badges, badge.itemType, badgeTypeAt) ==
               ItemPosition::badges.end();
    });
}

ItemRefs itemsFor(uint8_t position) {
    // Positions count from 1 and the array from 0, so position 3 is index 2, armor. Trainer
    // positions count from 121: 125 is index 4, the watch. Badge positions match neither array and
    // go on to badgesFor; others, such as 11, give an empty list.
    if (const ItemType* type = elementAt(ItemPosition::equipmentTypes, position - 1))
        return store().getItemsOfType(*type);
    if (const ItemType* type =
            elementAt(ItemPosition::trainerEquipmentTypes, position - ItemPosition::trainerEquipment.front()))
        return store().getItemsOfType(*type);
    return ItemPosition::isOnTrainer(position) ? badgesFor(position) : ItemRefs{};
}

}  // namespace

Uids forSlot(uint8_t position, uint64_t currentUid) {
    ItemRefs items = itemsFor(position);
    std::erase_if(items, [&](const ItemData* item) { return item->itemUID == currentUid; });
    // The partition is stable, so free and worn pieces each keep the store's order.
    std::ranges::stable_partition(items, [](const ItemData* item) { return item->itemGerID == 0; });
    return uidsOf(items);
}

Uids forRefine(uint64_t targetUid) {
    const ItemData* target = store().getItemDataByUID(targetUid);
    if (!target) return {};
    return cheapestFirst(itemsWhere(ItemList::all, [&](const ItemData& item) {
        return isSpareTwin(item, *target) && item.itemRank <= perfectItemRank;
    }));
}

Uids forTrainerRankUp(uint64_t targetUid, bool sameName) {
    const ItemData* target = store().getItemDataByUID(targetUid);
    if (!target) return {};
    // Names are compared instead of template ids, so different templates that share a name still
    // match.
    const std::string name = store().getItemNameByTid(target->itemID);
    return cheapestFirst(itemsWhere(ItemList::all, [&](const ItemData& item) {
        return isSpareTwin(item, *target) && (!sameName || store().getItemNameByTid(item.itemID) == name);
    }));
}

Uids forExchange(uint16_t targetTid, std::span<const uint64_t> taken) {
    // The target is a template and not an owned piece, so its star comes from the tables and there
    // is no target uid to leave out.
    const uint8_t star = store().getItemQualityByTid(targetTid);
    return cheapestFirst(itemsWhere(ItemList::equipment, [&](const ItemData& item) {
        return item.itemRank == 0 && item.itemID != targetTid && item.itemGerID == 0 &&
               item.getTemplateStar() == star && std::ranges::find(taken, item.itemUID) == taken.end();
    }));
}

Uids forTreasureRefine(uint64_t targetUid) {
    Uids uids = uidsOf(itemsWhere(ItemList::treasures, [&](const ItemData& item) {
        return item.itemGerID == 0 && item.getTemplateStar() <= highestTreasureFoodStar &&
               item.itemUID != targetUid;
    }));
    std::ranges::reverse(uids);
    return uids;
}

Uids treasures() {
    return uidsOf(store().getItems(ItemList::treasures));
}

Uids monsterEquipment() {
    return uidsOf(store().getItems(ItemList::equipment));
}

}  // namespace Candidates
