/*
 * Loads the monster kinds, the rank-up coins, the experience steps and the god-rank item costs
 * from four XML tables, then answers lookups on them. `load` runs one reader per table, and each
 * fills its own member, so their order does not matter. A table that cannot be read is logged and
 * the load goes on. The lookups change nothing, and the pointers they return point into the
 * tables' own lists.
 */
#include "Game/monsters/data/GerTables.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/monsters/data/Zan_DestinyManager.h"

namespace {

// An empty root name is the sign of a failed read. The node is still returned, so the callers need
// no branch for it.
Zan_XmlNode readOrLog(std::string_view file, std::string_view failure) {
    Zan_XmlNode table = readTable(file);
    if (table.name.empty()) logInfo("{}", failure);
    return table;
}

/// These tables pass over an element that has no attributes.
std::vector<const Zan_XmlNode*> filledRows(const Zan_XmlNode& parent, std::string_view name) {
    // The pointers lead into `parent`, which must outlive the list.
    auto rows = parent.queryNodesByName(name);
    std::erase_if(rows, [](const Zan_XmlNode* row) { return row->attributes.empty(); });
    return rows;
}

void readTemplates(GerTables& tables) {
    const Zan_XmlNode table = readOrLog("xml/general.xml", "init general templete failed.");
    const Zan_XmlNode descriptions = Zan_DestinyManager::readAttributeDescriptions();
    for (const Zan_XmlNode* row : table.queryNodesByName("general")) {
        if (row->attributes.empty()) {
            logInfo("Error:empty general in templete.");
            continue;
        }
        GerTemplete kind;
        kind.init(*row, descriptions);
        // The first row with a type id wins, since `try_emplace` leaves an existing entry alone.
        tables.templates.try_emplace(kind.typeID, kind);
    }
}

void readQualityCosts(GerTables& tables) {
    const Zan_XmlNode table = readOrLog("xml/ger_rank.xml", "init quality cost templete failed.");
    for (const Zan_XmlNode* row : filledRows(table, "rank")) {
        auto& cost = tables.qualityCostList.emplace_back();
        row->inOrder().read("star", cost.star).read("quality", cost.quality).read("coin", cost.coin);
    }
}

void readExperience(GerTables& tables) {
    const Zan_XmlNode table = readOrLog("xml/general_exp.xml", "init role exp failed.");
    for (const Zan_XmlNode* row : filledRows(table, "level")) {
        int level = 0;
        uint64_t exp = 0;
        row->inOrder().read("value", level).read("exp", exp);
        // A level outside the array is dropped. A level without a row keeps 0, which
        // `calLevelByExp` can never stop at.
        if (uint64_t* entry = elementAt(tables.expByLevel, level)) *entry = exp;
    }
}

void readGodCosts(GerTables& tables) {
    const Zan_XmlNode table = readOrLog("xml/ger_rank_god.xml", "init ger god cost failed.");
    for (const Zan_XmlNode* row : filledRows(table, "ger")) {
        auto& cost = tables.godCostList.emplace_back();
        row->inOrder().read("id", cost.costID);
        for (const Zan_XmlNode* node : filledRows(*row, "item")) {
            auto& item = cost.items.emplace_back();
            node->inOrder().read("typeid", item.itemTypeID).read("num", item.num);
        }
    }
}

}  // namespace

GerTables GerTables::load() {
    GerTables tables;
    readTemplates(tables);
    readQualityCosts(tables);
    readExperience(tables);
    readGodCosts(tables);
    return tables;
}

uint64_t GerTables::getExpByLevel(int level) const {
    return expByLevel[static_cast<size_t>(std::clamp(level, 0, maxGerLevel))];
}

// Finds the first level whose end lies above the experience. If level 1 ends at 100 and level 2 at
// 300, then 99 gives 1 and 100 already gives 2. Experience at or past the last end is logged and
// gives the highest level.
uint16_t GerTables::calLevelByExp(uint64_t exp) const {
    for (uint16_t level = 1; level <= maxGerLevel; ++level) {
        if (exp < expByLevel[level]) return level;
    }
    logInfo("Invalid exp:{}", exp);
    return maxGerLevel;
}

const Zan_GerQualityCostTemplete* GerTables::findQualityCost(int star, int rank) const {
    return findIf(qualityCostList, [&](const auto& row) { return row.star == star && row.quality == rank; });
}

int64_t GerTables::calRankUpCoins(int star, int rank, int materialStar, int materialRank) const {
    // The new rank is capped at the last one, `maxGerRank - 1`, before its row is looked up.
    const auto* after = findQualityCost(star, std::min(gerRankAfter(rank, materialRank), maxGerRank - 1));
    const auto* before = findQualityCost(star, rank);
    const auto* material = findQualityCost(materialStar, materialRank);
    if (!after) return 0;
    if (!before || !material) return after->coin;

    int64_t coins = after->coin;
    // Each worth is taken off in turn and the price stops at 0: 1000 less 300 and 200 is 500,
    // while 1000 less 1200 is 0. A negative worth counts as 0, so it cannot raise the price.
    for (int64_t paid : {before->coin, material->coin}) {
        coins = coins > paid ? coins - std::max<int64_t>(paid, 0) : 0;
    }
    return coins;
}

const Zan_GerQualityCostSpecialTemplete* GerTables::findGodCost(const GerTemplete& kind, int rank) const {
    if (!isLastRankOfForm(rank)) return nullptr;
    // Rank 9 ends form 1 and takes `rankGodID`; rank 19 takes `rankSaintID`.
    const uint16_t costID = NSGameHelper::getShapeTypeByRank(rank) == 1 ? kind.rankGodID : kind.rankSaintID;
    return findBy(godCostList, &Zan_GerQualityCostSpecialTemplete::costID, costID);
}
