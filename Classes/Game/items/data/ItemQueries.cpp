/*
 * Answers questions about the player's items without changing them. Bag queries run through
 * pickItems, which walks one list of ItemManager and returns uids; queries about worn pieces run
 * through equipmentOf, which reads a team slot. Both leave the actual test to their caller. The
 * formula check instead ticks the spare items off against a FormulaMaterials.
 */
#include "Game/items/data/ItemQueries.h"

#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/player/data/Zan_TeamData.h"

namespace NSGameHelper {
namespace {

// Both ends are included, so positions 1 to 6 count as equipment and whatever sits elsewhere in
// the slot is passed over.
constexpr size_t firstEquipmentPosition = 1;
constexpr size_t lastEquipmentPosition = 6;

Uids pickItems(ItemList list, LineUpFilter filter, std::predicate<const ItemData&> auto fits) {
    Uids uids;
    for (const ItemData* item : ItemManager::getInstance()->getItems(list)) {
        if (fits(*item) && passes(filter, item->getUsed())) uids.push_back(item->itemUID);
    }
    return uids;
}

std::vector<const ItemData*> equipmentOf(const TeamDataStruct& slot) {
    std::vector<const ItemData*> pieces;
    for (size_t position = firstEquipmentPosition; position <= lastEquipmentPosition; ++position) {
        if (slot.items[position]) pieces.push_back(slot.items[position]);
    }
    return pieces;
}

}  // namespace

bool passes(LineUpFilter filter, bool inUse) {
    // A worn item passes `all` and `inUse`, a spare one `all` and `spare`.
    return filter == LineUpFilter::all || filter == (inUse ? LineUpFilter::inUse : LineUpFilter::spare);
}

FormulaMaterials::FormulaMaterials(int formulaId)
    : formula_(Vey_ComposeMgr::getInstance()->getComposeTemplateByID(static_cast<uint16_t>(formulaId))) {
    // Starts with everything the formula needs, to be ticked off by found(). An unknown id leaves
    // formula_ null and adds nothing.
    if (formula_) missing_.insert(formula_->materials.begin(), formula_->materials.end());
}

Uids getAllEquipItemsFromItemManager(int highestStar, LineUpFilter filter) {
    return pickItems(ItemList::equipment, filter,
                     [&](const ItemData& item) { return item.getTemplateStar() <= highestStar; });
}

Uids getEquipItemsFromItemManagerByStar(int star, LineUpFilter filter) {
    return pickItems(ItemList::equipment, filter, [&](const ItemData& item) {
        // An item without a template never matches, whatever star is asked for.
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
    // The uids come grouped by template id, in the order the manager lists the ids.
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

// Gives template ids, not uids, in the order of the positions. With `most` at 2 and matching
// pieces at 1, 3 and 5, those at 1 and 3 are returned. A null slot gives an empty list.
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
    // A position without a ger is passed as null, so items left in such a slot activate nothing.
    return getSuitItemsWithTeamDataStruct(slot.ger ? &slot : nullptr, suitId, most);
}

bool getItemMaterialComplateStatus(int formulaId) {
    FormulaMaterials materials(formulaId);
    for (const ItemData* item : ItemManager::getInstance()->getItems()) {
        // Worn items do not count as materials.
        if (!item->getUsed()) materials.found(item->itemID);
    }
    return materials.complete();
}

}  // namespace NSGameHelper
