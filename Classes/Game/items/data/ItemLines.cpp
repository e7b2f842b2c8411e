/*
 * Turns the attributes of an item or of its bare kind into printable text. The public functions
 * walk the template's attribute map, and the helpers at the top choose for each type where its
 * number comes from and how it is written. Runes take most numbers from the rune tables by star
 * and level, treasures take their further ones from a table by rank, and the rest come from the
 * template. Nothing is stored here, so a text is as fresh as the item and the tables at the time
 * of the call.
 */
#include "Game/items/data/ItemLines.h"

#include <algorithm>

#include "Common/description/Zan_GameInfo.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/Wearers.h"
#include "Game/items/data/Zan_StoneData.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/ShownFigures.h"

namespace {

using Attribute = eItem_Attribute_Type;

// These two are printed as whole numbers without a sign. The detail window gets them from
// baseAttributeTexts, which is why furtherAttributeTexts skips them.
bool isBase(Attribute type) {
    return type == Attribute::attack || type == Attribute::hp;
}

// Takes hundredths of a percent: 350 becomes "3.50%".
std::string percentText(float hundredths) {
    return format("%.2f%%", hundredths / 100);
}

std::string valueText(Attribute type, float value) {
    if (isBase(type)) return format("%.0f", value);
    // The cast cuts the fraction off, while the base values above are rounded: 12.7 gives "13" for
    // attack but "12" here.
    return isShownAsPercentage(type) ? percentText(value) : format("%d", static_cast<int64_t>(value));
}

std::string runeValueText(const ItemTemplete& rune, Attribute type, int level) {
    // The rune tables have no rows for these two.
    if (isLeechOrReflection(type)) return percentText(rune.getAtrribute(type, nullptr));
    const int value =
        Zan_StoneData::getInstance()->growthOf(rune.itemType).valueOf(type, rune.itemStar, level);
    // This value is in whole percents already, so it must not pass through percentText: 5 gives
    // "5%", not "0.05%".
    const bool isPercentage = rune.itemType == ItemType::essenceRune && type == Attribute::hpPercent;
    return format(isPercentage ? "%d%%" : "%d", value);
}

std::string detailValueText(const ItemTemplete& kind, Attribute type, const ItemData* item) {
    if (!isRune(kind.itemType)) return valueText(type, kind.getAtrribute(type, item));
    if (item) return runeValueText(kind, type, item->itemLevel);
    // at() throws for a type that the template lacks, so pass only types taken from this kind's
    // own map, as furtherAttributeTexts does.
    const int base = kind.atrributeMap.at(type);
    const bool isPlain = kind.itemType != ItemType::essenceRune && !isLeechOrReflection(type);
    return isPlain ? std::to_string(base) : runeValueText(kind, type, 1);
}

}  // namespace

const DescriptionCommonUnit* attributeEntry(const ItemTemplete& kind, Attribute type) {
    return isTrainerEquipment(kind.itemType) ? getTrainerAttributeCommon(type) : getItemAttributeCommon(type);
}

std::vector<AttributeLine> rowAttributes(const ItemTemplete& kind, const ItemData& item) {
    std::vector<AttributeLine> lines;
    for (const auto& [type, base] : kind.atrributeMap) {
        float value = kind.getAtrribute(type, &item);
        if (isTreasure(kind.itemType) && !isBase(type)) {
            // The table is indexed by distance from armorPiercing, which itself has index 0 and
            // the next type 1. Reordering or inserting enum values there would shift every later
            // lookup.
            const int index = static_cast<int>(type) - static_cast<int>(Attribute::armorPiercing);
            value = static_cast<float>(
                ItemManager::getInstance()->getTresureOtherAttributeValue(index, item.itemRank));
        }
        lines.push_back({type, valueText(type, value)});
    }
    return lines;
}

std::vector<AttributeLine> runeAttributes(const ItemTemplete& rune, int level) {
    std::vector<AttributeLine> lines;
    for (const auto& [type, base] : rune.atrributeMap)
        lines.push_back({type, runeValueText(rune, type, level)});
    return lines;
}

std::vector<AttributeLine> runeTemplateAttributes(const ItemTemplete& rune) {
    if (rune.itemType == ItemType::essenceRune) return runeAttributes(rune, 1);
    std::vector<AttributeLine> lines;
    for (const auto& [type, base] : rune.atrributeMap)
        lines.push_back({type, format("%.0f", rune.getAtrribute(type, nullptr))});
    return lines;
}

std::vector<std::string> baseAttributeTexts(const ItemTemplete& kind, const ItemData* item) {
    std::vector<std::string> texts;
    for (const auto& [type, pattern] :
         {std::pair{Attribute::attack, "攻击:%.0f"}, {Attribute::hp, "生命:%.0f"}}) {
        const float value = item ? kind.getAtrribute(type, item) : kind.getAtrribute(type, 1, 0);
        if (value > 0) texts.push_back(format(pattern, value));
    }
    return texts;
}

std::vector<std::string> furtherAttributeTexts(const ItemTemplete& kind, const ItemData* item) {
    std::vector<std::string> texts;
    for (const auto& [type, base] : kind.atrributeMap) {
        if (const auto* entry = isBase(type) ? nullptr : attributeEntry(kind, type))
            texts.push_back(
                format("%s:%s", entry->queryValue("Name").toString(), detailValueText(kind, type, item)));
    }
    return texts;
}

std::string treasureExpText(const ItemData& treasure) {
    const uint8_t rank = treasure.itemRank, star = treasure.getTemplateStar();
    if (rank >= ItemTables::lastTreasureRank) return "经验：--/--";
    const auto* items = ItemManager::getInstance();
    // Experience is a running total over all ranks, so the total that completed the previous rank
    // is taken off both figures. If ranks 0 and 1 end at 100 and 300, a treasure of rank 1 with
    // 150 shows 50 out of 200. Both differences are held at 0 or above.
    const int start = rank == 0 ? 0 : items->getExpByRank(rank - 1, star);
    return std::string("经验：") + shown::countOf(std::max(treasure.exp - start, 0),
                                                  std::max(items->getExpByRank(rank, star) - start, 0));
}

std::string runeName(const ItemTemplete& rune, int level) {
    return (level >= StoneTables::maxLevel ? "[无暇]" : "") + rune.name;
}

std::string wornByText(const ItemData& item) {
    // The trainer is no monster, so its marker has to be caught before wearerName is asked.
    const bool onTrainer = item.itemGerID == ItemPosition::trainerOwner;
    return format("已被\"%s\"装备",
                  onTrainer ? Zan_RoleData::getInstance()->getName() : wearerName(item.itemGerID));
}
