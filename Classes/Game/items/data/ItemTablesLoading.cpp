/*
 * Fills the item tables from their XML files while an ItemTables is constructed. The steps open a
 * file, walk its row nodes and copy their attributes into vectors, maps or arrays; rank costs and
 * rewards share readers that take the differing attribute names as arguments. The XML trees are
 * locals, so whatever is kept has to be copied out of them. The counts of daily uses are the
 * exception to loading once: their step is public and can run again on the same object.
 */
#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"
#include "Game/items/data/ItemTables.h"

namespace {

/// In the order of their attribute codes, from 3.
constexpr std::string_view treasureAttributeNames[] = {
    "PHYSICAL_DAMAGE_ADDTION",
    "PHYSICAL_DAMAGE_REDUCTION",
    "MAGIC_DAMAGE_ADDTION",
    "MAGIC_DAMAGE_REDUCTION",
    "CRITIC",
    "CRITIC_REDUCE",
    "DOOM",
    "MISS",
    "SP_INIT",
    "SP_LEFT",
    "ABSORB",
    "DAMAGE_BACK",
    "REEL",
    "REEL_REDUCE",
};

// Each path names the root node and then the section below it. The kind beside it becomes the
// first half of the key in resolveValues_.
constexpr std::pair<ResolveKind, std::string_view> resolveSections[] = {
    {ResolveKind::monster, "equip_decomposes|ger"},
    {ResolveKind::equipment, "equip_decomposes|gerEquip"},
    {ResolveKind::rune, "equip_decomposes|gerStone"},
    {ResolveKind::trainerEquipment, "equip_decomposes|trainerEquip"},
};

// Caps resolveBands_, so a band's index stays between 0 and 4 however many rows the file has.
constexpr size_t resolveBandCount = 5;

// An empty root name is the sign of a failed read. The node is returned all the same, so callers
// need no check of their own: their loops find no rows.
Zan_XmlNode openTable(std::string_view file, std::string_view failure) {
    Zan_XmlNode table = readTable(file);
    if (table.name.empty()) logInfo("{}", failure);
    return table;
}

// The currency is the name of the attribute to read, "coin" or "reputation"; both end up in the
// coin field, so the two lists can share one row type.
std::vector<Zan_ItemQualityCostTemplete> readRankCosts(const Zan_XmlNode& table, std::string_view currency) {
    std::vector<Zan_ItemQualityCostTemplete> costs;
    for (const Zan_XmlNode* row : table.queryNodesByName("rank")) {
        auto& cost = costs.emplace_back();
        row->inOrder().read("star", cost.star).read("quality", cost.quality).read(currency, cost.coin);
    }
    return costs;
}

// The name of the id attribute is an argument because the files spell it differently: "id" in the
// daily one, "Id" in the level and title ones. A row without "values" children still gives a
// reward, with an empty list.
std::vector<RewardTemplete> readRewards(const Zan_XmlNode& table, std::string_view idName,
                                        std::string_view emptyRowLog) {
    std::vector<RewardTemplete> rewards;
    for (const Zan_XmlNode* row : table.queryNodesByName("reward")) {
        if (row->attributes.empty()) {
            logInfo("{}", emptyRowLog);
            continue;
        }
        // The reference stays valid while the values are filled in, since nothing is added to the
        // vector until the next row.
        RewardTemplete& reward = rewards.emplace_back();
        row->inOrder().read(idName, reward.id);
        for (const Zan_XmlNode* entry : row->queryNodesByName("values")) {
            RewardTempleteValue& value = reward.values.emplace_back();
            entry->inOrder()
                .read("type", value.type)
                .read("value", value.valueID)
                .read("number", value.number);
        }
    }
    return rewards;
}

}  // namespace

ItemTables::ItemTables() {
    initItemTemplete();
    initQualityCost();
    initRoleItemRank();
    initUseItemLastTimes();
    initDailyRewardTemplete();
    initLevelRewardTemplete();
    initTitleRewardTemplete();
    initExp();
    initItemRank();
    initRankAdd();
    initResolveValues();
}

void ItemTables::initItemTemplete() {
    const Zan_XmlNode table = openTable("xml/item/item.xml", "init ItemTemplete failed.");
    for (const Zan_XmlNode* row : table.queryNodesByName("Item")) {
        if (row->attributes.empty()) {
            logInfo("Error:empty item in templete.");
            continue;
        }
        ItemTemplete kind;
        kind.init(*row);
        // Of two rows with the same id the first stays. The key is a temporary copy, so it does
        // not refer into the template that is being moved.
        templates_.try_emplace(uint16_t{kind.itemID}, std::move(kind));
    }
    // The index holds pointers into templates_. They stay good because a std::map does not move
    // its nodes, but removing a template would leave one dangling, and a copied ItemTables would
    // point into the original's map.
    for (const auto& [tid, kind] : templates_) templateOfId_.add(tid, &kind);
    templateOfId_.shrink();
}

void ItemTables::initQualityCost() {
    qualityCosts_ =
        readRankCosts(openTable("xml/item/item_rank.xml", "init item qualityCost failed."), "coin");
}

void ItemTables::initRoleItemRank() {
    roleQualityCosts_ = readRankCosts(
        openTable("xml/item/trainer_item_rank.xml", "init trainer item qualityCost failed."), "reputation");
}

// Nothing is cleared first, so a rule for an item that the file does not list stays as it was. A
// failed read is not logged here, unlike in the other steps that read a table, and changes no
// counts.
void ItemTables::initUseItemLastTimes() {
    const Zan_XmlNode table = readTable("xml/item/Item_UseTimes.xml");
    for (const Zan_XmlNode* row : table.queryNodesByName("times")) {
        // A new rule for each row keeps an absent attribute at its default instead of the previous
        // row's value.
        Vey_UseItemRule rule;
        row->inOrder().read("id", rule.itemTID).read("times", rule.lastTime).read("type", rule.type);
        setUseItemLastTimes(rule);
    }
}

void ItemTables::initDailyRewardTemplete() {
    dailyRewards_ = readRewards(openTable("xml/item/reward_daily.xml", "initDailyRewardTemplete failed."),
                                "id", "Error:empty reward in daily templete.");
}

void ItemTables::initLevelRewardTemplete() {
    levelRewards_ = readRewards(openTable("xml/item/reward_level.xml", "initLevelRewardTemplete failed."),
                                "Id", "Error:empty reward in level templete.");
}

void ItemTables::initTitleRewardTemplete() {
    titleRewards_ = readRewards(openTable("xml/item/reward_title.xml", "initTitleRewardTemplete failed."),
                                "Id", "Error:empty reward in title templete.");
}

void ItemTables::initExp() {
    const Zan_XmlNode table = openTable("xml/item/treasure_exp.xml", "initExp failed.");
    for (const Zan_XmlNode* row : table.queryNodesByName("level")) {
        int rank = 0;
        uint16_t exp = 0, exp5 = 0;
        row->inOrder().read("value", rank).read("exp", exp).read("exp5", exp5);
        // The arrays have slots 0 to 9, so a rank of -1 or 10 is dropped before it can index
        // outside them. A rank that the file lacks keeps an experience of 0.
        if (rank < 0 || rank > lastTreasureRank) continue;
        treasureExp_[rank] = exp;
        treasureExp5_[rank] = exp5;
    }
}

void ItemTables::initItemRank() {
    const Zan_XmlNode table = openTable("xml/item/treasure_rank.xml", "initItemRank failed.");
    // The index ties three things together: the name in treasureAttributeNames, the slot in
    // treasureValues_ and the attribute code less 3. "DOOM" is at index 6, hence code 9. Names and
    // slots must stay equal in number and order, as the loop is bounded by the slots alone.
    for (size_t index = 0; index < treasureValues_.size(); ++index) {
        for (const Zan_XmlNode* attribute : table.queryNodesByName(treasureAttributeNames[index])) {
            for (const Zan_XmlNode* row : attribute->queryNodesByName("rank")) {
                // The first value given for a level stays; later ones for the same attribute and
                // level are ignored.
                treasureValues_[index].try_emplace(row->get<uint8_t>("level"), row->get<int>("value"));
            }
        }
    }
}

void ItemTables::initRankAdd() {
    const Zan_XmlNode table = openTable("xml/item/rank_item_addpresent.xml", "initRankAdd failed.");
    for (const Zan_XmlNode* row : table.queryNodesByName("Rankaddation")) {
        uint8_t star = 0;
        RankAddTempLete bonus;
        AttributeCursor cursor = row->inOrder();
        cursor.read("star", star).read("ranklevel", bonus.rank);
        cursor.read("hp_addpersent", bonus.hpAdd).read("attack_addpersent", bonus.attackAdd);
        logInfo("插入 星级 {}", star);
        // The star's inner map is made on its first row. A second row with the same star and rank
        // changes nothing.
        rankAdds_[star].try_emplace(bonus.rank, bonus);
    }
}

void ItemTables::initResolveValues() {
    const Zan_XmlNode values = readDocument("xml/item/equip_decompose.xml");
    for (const auto& [kind, path] : resolveSections) {
        const auto sections = values.queryNodesByName(path);
        // Calling front() on an empty list would be undefined, so a kind without a section is
        // passed over and simply has no values. Of several sections with the same path only the
        // first is read.
        if (sections.empty()) continue;
        for (const Zan_XmlNode& row : sections.front()->children) {
            resolveValues_.try_emplace({kind, row.get<int>("star")}, row.get<float>("exp"));
        }
    }

    const Zan_XmlNode bands = readDocument("xml/item/equip_dec_grade.xml");
    for (const Zan_XmlNode* row : bands.queryNodesByName("decompose_values|value")) {
        if (resolveBands_.size() == resolveBandCount) break;
        // Bands keep the order of the file, and their position is the grade that look-ups report,
        // so reordering the rows renumbers the grades.
        resolveBands_.push_back({row->get<std::string>("des"), row->get<int>("exp")});
    }
}
