/*
 * Loads the slot rows and two growth tables, one for normal and one for essence runes, and answers
 * by searching them row by row. Both growth tables pass through the same reader and differ in
 * their files and in the attribute names they accept. What a rune is worth when eaten comes from
 * the constants here instead, so those functions are static and need no loaded table.
 */
#include "Game/items/data/Zan_StoneData.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"

namespace {

using enum eItem_Attribute_Type;
using AttributeName = std::pair<std::string_view, eItem_Attribute_Type>;
using ExpOfStar = std::pair<int, int>;

constexpr int lastSlot = 4;

constexpr AttributeName normalAttributes[] = {
    {"PHY_DEF_BITE", armorPiercing},
    {"PHY_DEF", armor},
    {"MAG_DEF_BITE", magicPiercing},
    {"MAG_DEF", magicResistance},
    {"CRITIC", critical},
    {"CRITIC_RED", toughness},
    {"DOOM", hit},
    {"MISS", dodge},
    {"REEL", stun},
    {"REEL_RED", stunResistance},
};
constexpr AttributeName essenceAttributes[] = {
    {"PHY_DEF_BITE", armorPiercing}, {"PHY_DEF", armor},       {"MAG_DEF_BITE", magicPiercing},
    {"MAG_DEF", magicResistance},    {"HPADD_PER", hpPercent},
};

// Pairs of star and worth. A star without a pair is worth 0 and is logged, as star 4 is for
// essence runes.
constexpr ExpOfStar experienceRuneWorth[] = {{2, 18}, {3, 72}, {4, 300}, {5, 600}, {6, 1200}, {7, 1800}};
constexpr ExpOfStar normalRuneWorth[] = {{2, 9}, {3, 36}, {4, 150}, {5, 300}, {6, 600}, {7, 1000}};
constexpr ExpOfStar essenceRuneWorth[] = {{5, 600}, {6, 1000}, {7, 1500}};

int worthIn(std::span<const ExpOfStar> table, int star) {
    if (const ExpOfStar* row = findBy(table, &ExpOfStar::first, star)) return row->second;
    logInfo("没有此星级");
    return 0;
}

// Rows of another name are dropped silently, rows of the right name but without attributes with a
// log line. The order of the file is kept, which levelAt and the slot rows rely on.
std::vector<Zan_XmlNode> filledRows(std::string_view file, std::string_view name) {
    std::vector<Zan_XmlNode> rows = readTable(file).children;
    std::erase_if(rows, [&](const Zan_XmlNode& row) {
        if (row.name != name) return true;
        if (row.attributes.empty()) logInfo("Error:empty libox in templete.");
        return row.attributes.empty();
    });
    return rows;
}

// In the value file the attribute is the name of the group, and its "rank" rows hold the numbers.
// A group that `names` does not list is skipped, so HPADD_PER counts for essence runes only.
StoneGrowth readGrowth(std::string_view expFile, std::string_view valueFile,
                       std::span<const AttributeName> names) {
    StoneGrowth growth;
    for (const Zan_XmlNode& row : filledRows(expFile, "level")) {
        growth.expRows.push_back(
            {row.get<uint8_t>("value"), row.get<uint8_t>("star"), row.get<uint32_t>("exp")});
    }
    const Zan_XmlNode values = readTable(valueFile);
    for (const Zan_XmlNode& group : values.children) {
        const AttributeName* name = findBy(names, &AttributeName::first, group.name);
        if (!name) continue;
        for (const Zan_XmlNode* row : group.queryNodesByName("rank")) {
            growth.attributeRows.push_back(
                {name->second, row->get<uint8_t>("level"), row->get<int>("star"), row->get<int>("value")});
        }
    }
    return growth;
}

}  // namespace

// The last fitting row wins, so the rows of one star must stand in ascending order. If levels 1, 2
// and 3 take 0, 100 and 300, then 250 passes the first two and gives 2.
int StoneGrowth::levelAt(int star, uint32_t exp) const {
    int level = 0;
    for (const Zan_StoneExp& row : expRows) {
        if (row.star == star && row.exp <= exp) level = row.level;
    }
    return level;
}

// 0 can mean a missing row as well as a level that takes no experience.
uint32_t StoneGrowth::expFor(int level, int star) const {
    uint32_t exp = 0;
    for (const Zan_StoneExp& row : expRows) {
        if (row.star == star && row.level == level) exp = row.exp;
    }
    return exp;
}

// A missing row gives -1, which keeps it apart from a row whose value is 0.
int StoneGrowth::valueOf(eItem_Attribute_Type attribute, int star, int level) const {
    const Zan_StoneAttribute* found = findIf(attributeRows, [&](const Zan_StoneAttribute& row) {
        return row.attribute == attribute && row.star == star && row.level == level;
    });
    return found ? found->value : noValue;
}

// The rows are stored by their order in the file, while getUnLockLevel picks them by position. The
// file must therefore list the slots from 0 upwards without a gap.
StoneTables::StoneTables() {
    for (const Zan_XmlNode& row : filledRows("xml/item/stone.xml", "ant")) {
        const int slot = row.get<int>("index");
        if (slot <= lastSlot)
            unlockRows_.push_back({slot, row.get<int>("level"), row.get<int>("reputation")});
    }
    normal_ = readGrowth("xml/item/stone_exp.xml", "xml/item/stone_rank.xml", normalAttributes);
    essence_ =
        readGrowth("xml/item/stone_essence_exp.xml", "xml/item/stone_essence_rank.xml", essenceAttributes);
}

// At star 5 an essence rune is worth 600, an experience rune 600 and a normal rune 300.
int StoneTables::originalExpOf(const ItemTemplete& rune) {
    return rune.itemType == ItemType::essenceRune ? getStoneSpecialOriginalExpByStar(rune.itemStar)
                                                  : getStoneOriginalExpByStar(rune.itemStar, rune.itemType);
}

// Every type but the experience rune is read from the normal table, even the essence rune;
// originalExpOf picks the right table for any type.
int StoneTables::getStoneOriginalExpByStar(int star, ItemType type) {
    return worthIn(type == ItemType::experienceRune ? experienceRuneWorth : normalRuneWorth, star);
}

int StoneTables::getStoneSpecialOriginalExpByStar(int star) {
    return worthIn(essenceRuneWorth, star);
}

int StoneTables::getUnLockLevel(int slot) const {
    const Zan_SingleStoneUnLockData* row = elementAt(unlockRows_, slot);
    return row ? row->level : 0;
}
