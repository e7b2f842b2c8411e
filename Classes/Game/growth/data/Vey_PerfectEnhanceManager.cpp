/*
 * Reads the price and the bonuses of each perfect stage into two maps, by item template id and
 * then by stage, and hands out pointers into them. The maps are constant, so the pointers hold as
 * long as the manager.
 */
#include "Game/growth/data/Vey_PerfectEnhanceManager.h"

#include "Common/Lookup.h"
#include "Common/xml/Table.h"

void Vey_EquipRankPerfectEnhanceConsumeData::init(const Zan_XmlNode& stage) {
    stage.read("rank", rank);
    // The price may be spread over several consume nodes, which all fill the same fields; an
    // amount given twice takes the later value.
    for (const Zan_XmlNode* cost : stage.queryNodesByName("consume")) {
        cost->read("coin", coin).read("rankstone", rankStoneNum).read("item", currentEquipNum);
    }
}

void Vey_EquipRankPerfectEnhanceAddData::init(const Zan_XmlNode& stage) {
    stage.read("rank", rank);
    attributes = indexBy(&Vey_EquipRankPerfectAttr::type, stage.rows<Vey_EquipRankPerfectAttr>("Attribute"));
}

PerfectEnhanceTables PerfectEnhanceTables::load() {
    using Cost = Vey_EquipRankPerfectEnhanceConsumeData;
    using Bonus = Vey_EquipRankPerfectEnhanceAddData;

    PerfectEnhanceTables tables;
    const Zan_XmlNode root = readTable("xml/item/rank_item_perfect.xml");
    // An item without an id has that of the one before it.
    uint32_t id = 0;
    for (const Zan_XmlNode* item : root.queryNodesByName("Item")) {
        item->read("Id", id);
        // Both maps read the same stage rows, each taking its own part. The first item with an id
        // wins, and a later one with that id changes nothing.
        tables.costs.try_emplace(id, indexBy(&Cost::rank, item->rows<Cost>("stage")));
        tables.bonuses.try_emplace(id, indexBy(&Bonus::rank, item->rows<Bonus>("stage")));
    }
    return tables;
}

const Vey_SingleEquipPerfectEnhanceConsumeData* Vey_PerfectEnhanceManager::getCosts(
    uint32_t itemTypeID) const {
    return valueAt(tables_.costs, itemTypeID);
}

const Vey_SingleEquipPerfectEnhanceAddData* Vey_PerfectEnhanceManager::getBonuses(uint32_t itemTypeID) const {
    return valueAt(tables_.bonuses, itemTypeID);
}
