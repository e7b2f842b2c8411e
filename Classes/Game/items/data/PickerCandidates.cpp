#include "Game/items/data/PickerCandidates.h"

#include <algorithm>

#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"

namespace Candidates {
namespace {

using Monsters = std::vector<const GerData*>;

constexpr int highestTreasureFoodStar = 4;

const ItemManager& store() {
    return *ItemManager::getInstance();
}

Uids uidsOf(const Monsters& monsters) {
    Uids uids;
    uids.reserve(monsters.size());
    for (const GerData* monster : monsters) uids.push_back(monster->gerID);
    return uids;
}

ItemRefs itemsWhere(ItemList list, auto fits) {
    ItemRefs items = store().getItems(list);
    std::erase_if(items, [&](const ItemData* item) { return !fits(*item); });
    return items;
}

/// A copy of the store's order, since a test may ask the store again, which then orders itself anew.
Monsters monstersWhere(auto fits) {
    Monsters monsters = Zan_GerManager::getInstance()->getGerDataArray();
    std::erase_if(monsters, [&](const GerData* monster) { return !fits(*monster); });
    return monsters;
}

bool isInLineUp(const GerData& monster) {
    return Zan_TeamData::getInstance()->checkInTeam(monster.gerID);
}

/// Neither in the line-up nor in the homeland, the store's last first.
Uids spareMonstersWhere(auto fits) {
    Uids found = uidsOf(monstersWhere([&](const GerData& monster) {
        return !monster.isHomelandGer && !isInLineUp(monster) && fits(monster.gerID);
    }));
    std::ranges::reverse(found);
    return found;
}

Uids cheapestFirst(ItemRefs items) {
    std::ranges::stable_sort(items, {}, [](const ItemData* item) {
        return std::tuple(item->itemRank, item->itemLevel, item->enchantType != 0, item->enchantLevel);
    });
    return uidsOf(items);
}

bool isSpareTwin(const ItemData& item, const ItemData& target) {
    return item.itemType == target.itemType && item.itemUID != target.itemUID && item.itemGerID == 0 &&
           item.getTemplateStar() == target.getTemplateStar();
}

ItemType badgeTypeAt(uint8_t position) {
    const uint64_t uid = Vey_TrainerData::getInstance()->getEquipment(TrainerSlot{position});
    const ItemData* badge = uid != 0 ? store().getItemDataByUID(uid) : nullptr;
    return badge ? badge->itemType : ItemType::none;
}

/// One type of badge never sits in two slots.
ItemRefs badgesFor(uint8_t position) {
    if (const ItemType worn = badgeTypeAt(position); worn != ItemType::none)
        return store().getItemsOfType(worn);
    return itemsWhere(ItemList::badges, [](const ItemData& badge) {
        return std::ranges::find(ItemPosition::badges, badge.itemType, badgeTypeAt) ==
               ItemPosition::badges.end();
    });
}

ItemRefs itemsFor(uint8_t position) {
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
    const std::string name = store().getItemNameByTid(target->itemID);
    return cheapestFirst(itemsWhere(ItemList::all, [&](const ItemData& item) {
        return isSpareTwin(item, *target) && (!sameName || store().getItemNameByTid(item.itemID) == name);
    }));
}

Uids forExchange(uint16_t targetTid, std::span<const uint64_t> taken) {
    const uint8_t star = store().getItemQualityByTid(targetTid);
    return cheapestFirst(itemsWhere(ItemList::equipment, [&](const ItemData& item) {
        return item.itemRank == 0 && item.itemID != targetTid && item.itemGerID == 0 &&
               item.getTemplateStar() == star && std::ranges::find(taken, item.itemUID) == taken.end();
    }));
}

Uids forMonsterRankUp(uint64_t targetUid, uint16_t targetTid) {
    const GerTemplete* kind = Zan_GerManager::getInstance()->getGerTempleteByID(targetTid);
    if (!kind) return {};
    Monsters found = monstersWhere([&](const GerData& monster) {
        return monster.getTemplateStar() == kind->star && monster.gerID != targetUid &&
               !isInLineUp(monster) && !isExperienceGerType(monster.typeID) && !monster.isHomelandGer;
    });
    std::ranges::stable_sort(found, {}, [&](const GerData* monster) {
        return std::tuple(monster->typeID != targetTid, monster->quallity, monster->level, monster->typeID);
    });
    return uidsOf(found);
}

Uids forMonsterLevelUp(uint64_t targetUid) {
    return spareMonstersWhere([&](uint64_t uid) { return uid != targetUid; });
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

Uids monsters(MonsterFilter filter) {
    Zan_GerManager::getInstance()->sortGerDataArray();
    return uidsOf(monstersWhere([&](const GerData& monster) {
        const auto& place = filter.placing;
        return (filter.withExperienceMonsters || !isExperienceGerType(monster.typeID)) &&
               (filter.withLineUp || !isInLineUp(monster)) &&
               !(place && Zan_TeamData::getInstance()->isKindPlacedElsewhere(monster, place->index,
                                                                             place->isLieutenant));
    }));
}

Uids spareMonstersAmong(const Uids& uids) {
    return spareMonstersWhere([&](uint64_t uid) { return std::ranges::find(uids, uid) != uids.end(); });
}

}  // namespace Candidates
