#include "Game/monsters/data/NSGameHelperQueries.h"

#include <set>

#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/ui/data/NSGameHelperShapes.h"

namespace NSGameHelper {
namespace {

constexpr size_t firstEquipmentPosition = 1;
constexpr size_t lastEquipmentPosition = 6;

bool passes(LineUpFilter filter, bool inUse) {
    return filter == LineUpFilter::all || filter == (inUse ? LineUpFilter::inUse : LineUpFilter::spare);
}

bool isLinedUp(const GerData& monster) {
    return Zan_TeamData::getInstance()->checkInTeam(monster.gerID);
}

bool hasStar(const GerData& monster, int star) {
    return monster.getTemplete() && monster.getTemplateStar() == star;
}

Uids pickMonsters(LineUpFilter filter, std::predicate<const GerData&> auto fits) {
    Uids uids;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        if (monster->isHomelandGer || checkIsExperienceCard(monster->typeID)) continue;
        if (fits(*monster) && passes(filter, isLinedUp(*monster))) uids.push_back(monster->gerID);
    }
    return uids;
}

Uids pickItems(ItemList list, LineUpFilter filter, std::predicate<const ItemData&> auto fits) {
    Uids uids;
    for (const ItemData* item : ItemManager::getInstance()->getItems(list)) {
        if (fits(*item) && passes(filter, item->getUsed())) uids.push_back(item->itemUID);
    }
    return uids;
}

/// The template ids that a compose formula asks for, struck off as they are found.
class Materials {
public:
    explicit Materials(int formulaId)
        : formula_(Vey_ComposeMgr::getInstance()->getComposeTemplateByID(static_cast<uint16_t>(formulaId))) {
        if (formula_) missing_.insert(formula_->materials.begin(), formula_->materials.end());
    }

    void found(uint16_t templateId) { missing_.extract(templateId); }
    bool complete() const { return formula_ && missing_.empty(); }

private:
    const Vey_ComposeTemplate* formula_;
    std::multiset<uint16_t> missing_;
};

std::vector<const ItemData*> equipmentOf(const TeamDataStruct& slot) {
    std::vector<const ItemData*> pieces;
    for (size_t position = firstEquipmentPosition; position <= lastEquipmentPosition; ++position) {
        if (slot.items[position]) pieces.push_back(slot.items[position]);
    }
    return pieces;
}

}  // namespace

bool checkIsExperienceCardByUid(uint64_t uid) {
    const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid);
    return monster && checkIsExperienceCard(monster->typeID);
}

Uids getAllValideMonstersUidFromGerManager() {
    return pickMonsters(LineUpFilter::all, [](const GerData&) { return true; });
}

Uids getAllMonstersUidFromGerManager(int highestStar, LineUpFilter filter) {
    return pickMonsters(filter,
                        [&](const GerData& monster) { return monster.getTemplateStar() <= highestStar; });
}

Uids getMonstersFromGerManagerByStar(int star, LineUpFilter filter) {
    return getMonstersFromGerManagerByStarAndRank(star, 0, filter);
}

Uids getMonstersFromGerManagerByStarAndRank(int star, int lowestRank, LineUpFilter filter) {
    return pickMonsters(filter, [&](const GerData& monster) {
        return hasStar(monster, star) && monster.quallity >= lowestRank;
    });
}

Uids getMonstersFromGerManagerByTid(int templateId, LineUpFilter filter) {
    return pickMonsters(filter, [&](const GerData& monster) { return monster.typeID == templateId; });
}

Uids getAllEquipItemsFromItemManager(int highestStar, LineUpFilter filter) {
    return pickItems(ItemList::equipment, filter,
                     [&](const ItemData& item) { return item.getTemplateStar() <= highestStar; });
}

Uids getEquipItemsFromItemManagerByStar(int star, LineUpFilter filter) {
    return pickItems(ItemList::equipment, filter, [&](const ItemData& item) {
        return item.getTemplete() && item.getTemplateStar() == star;
    });
}

Uids getEquipItemsFromItemManagerByTid(int templateId, LineUpFilter filter) {
    return pickItems(ItemList::equipment, filter,
                     [&](const ItemData& item) { return item.itemID == templateId; });
}

Uids getOtherItemByTypeID(int templateId) {
    return pickItems(ItemList::consumables, LineUpFilter::all,
                     [&](const ItemData& item) { return item.itemID == templateId; });
}

Uids getItemUseByType(ItemUseType kind) {
    Uids uids;
    for (const uint16_t templateId : ItemManager::getInstance()->getUseItemTidByType(kind)) {
        std::ranges::copy(getOtherItemByTypeID(templateId), std::back_inserter(uids));
    }
    return uids;
}

bool gerHasEquipThisItem(uint64_t gerUid, int itemTemplateId) {
    const Zan_TeamData* team = Zan_TeamData::getInstance();
    const TeamDataStruct slot = team->getTeamData(static_cast<int>(team->getGerPosByGerID(gerUid)));
    return std::ranges::any_of(equipmentOf(slot),
                               [&](const ItemData* piece) { return piece->itemID == itemTemplateId; });
}

std::vector<uint16_t> getSuitItemsWithTeamDataStruct(const TeamDataStruct* slot, int suitId, size_t most) {
    std::vector<uint16_t> parts;
    if (!slot) return parts;
    for (const ItemData* piece : equipmentOf(*slot)) {
        if (parts.size() < most && piece->isSuitPart(suitId)) parts.push_back(piece->itemID);
    }
    return parts;
}

std::vector<uint16_t> getActivatedSuitPartsByGerPos(int position, int suitId, size_t most) {
    const TeamDataStruct slot = Zan_TeamData::getInstance()->getTeamData(position);
    return getSuitItemsWithTeamDataStruct(slot.ger ? &slot : nullptr, suitId, most);
}

bool getGerMaterialComplateStatus(int formulaId) {
    Materials materials(formulaId);
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray()) {
        if (!isLinedUp(*monster)) materials.found(monster->typeID);
    }
    return materials.complete();
}

bool getItemMaterialComplateStatus(int formulaId) {
    Materials materials(formulaId);
    for (const ItemData* item : ItemManager::getInstance()->getItems()) {
        if (!item->getUsed()) materials.found(item->itemID);
    }
    return materials.complete();
}

RewardValues mailRewardConvert2ValueTemplateArray(std::span<const std::pair<uint16_t, uint32_t>> items,
                                                  std::span<const std::pair<uint16_t, uint32_t>> monsters) {
    RewardValues values;
    values.reserve(items.size() + monsters.size());
    for (const auto& [id, amount] : items) values.push_back({RewardKind::item, id, amount});
    for (const auto& [id, amount] : monsters) values.push_back({RewardKind::monster, id, amount});
    return values;
}

}  // namespace NSGameHelper
