/*
 * Works out the perfect stages of a piece: the cost of the next one, the spare twins that can pay
 * for it, and the lines that describe the bonuses. Costs are found by the piece's item id and
 * stage, and perfectMaterials joins that cost with the spares. The text functions need only a
 * template or type id, so they also serve kinds that the player does not own.
 */
#include "Game/growth/data/PerfectRules.h"

#include "Common/Lookup.h"
#include "Common/description/Zan_DescriptionCommonTable.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"

namespace {

using Attribute = eItem_Attribute_Type;

constexpr int hundredths = 100;

// Puts the gap only between parts, so a line never starts with one.
void append(std::string& line, std::string_view part) {
    if (!line.empty()) line += "   ";
    line += part;
}

std::string nameOf(Attribute type) {
    const DescriptionCommonUnit* entry = getItemAttributeCommon(type);
    return entry ? entry->queryValue("Name").toString() : std::string();
}

std::string furtherAttributeText(const ItemTemplete& kind, Attribute type) {
    const bool isPercentage = isShownAsPercentage(type);
    float value = kind.getAtrribute(type, 1, 0) / (isPercentage ? hundredths : 1);
    // A treasure takes its value from the item manager instead, by the distance of the type from
    // armorPiercing. That value replaces the one above and is not divided by a hundred.
    if (isTreasure(kind.itemType)) {
        const int index = static_cast<int>(type) - static_cast<int>(Attribute::armorPiercing);
        value = static_cast<float>(ItemManager::getInstance()->getTresureOtherAttributeValue(index, 0));
    }
    return isPercentage ? format("%s: %.2f%%", nameOf(type), value)
                        : format("%s: %d", nameOf(type), static_cast<int64_t>(value));
}

}  // namespace

const Vey_EquipRankPerfectEnhanceConsumeData* nextPerfectCost(const ItemData& piece) {
    const auto* stages = Vey_PerfectEnhanceManager::getInstance()->getCosts(piece.itemID);
    // A piece exactly at the perfect rank is due for stage 1, and one two ranks above it for stage
    // 3. The bounds are checked before the cast to uint8_t, so an odd rank cannot wrap around to a
    // valid stage.
    const int stage = piece.itemRank - perfectItemRank + 1;
    if (!stages || stage < 1 || stage > std::ssize(*stages)) return nullptr;
    return valueAt(*stages, static_cast<uint8_t>(stage));
}

std::vector<uint64_t> perfectSpares(const ItemData& piece) {
    std::vector<uint64_t> spares;
    for (const ItemData* item : ItemManager::getInstance()->getItems()) {
        // The uid comparison keeps the piece from being offered as material for itself.
        const bool isTwin = item->itemID == piece.itemID && item->itemUID != piece.itemUID;
        if (isTwin && item->itemRank == 0 && item->itemGerID == 0) spares.push_back(item->itemUID);
    }
    return spares;
}

std::vector<uint64_t> perfectMaterials(const ItemData& piece) {
    const auto* cost = nextPerfectCost(piece);
    std::vector<uint64_t> spares = perfectSpares(piece);
    // Only ever shortens the list, so no zero uids are added: with 2 spares and 3 needed it
    // returns 2, and the caller has to compare the count. Without a next stage it returns none.
    spares.resize(std::min<size_t>(spares.size(), cost ? cost->currentEquipNum : 0));
    return spares;
}

std::optional<std::string> perfectStageText(uint16_t typeId, int stage) {
    const auto* stages = Vey_PerfectEnhanceManager::getInstance()->getBonuses(typeId);
    const auto* bonuses = stages ? valueAt(*stages, static_cast<uint8_t>(stage)) : nullptr;
    if (!bonuses) return std::nullopt;
    std::string line;
    for (const auto& [code, bonus] : bonuses->attributes) {
        const Attribute type{code};
        append(line, isLeechOrReflection(type) ? format("%s+%d%%", nameOf(type), bonus.value / hundredths)
                                               : format("%s+%d", nameOf(type), bonus.value));
    }
    return line;
}

std::string baseAttributeLine(const ItemTemplete& kind) {
    std::string line;
    for (const auto& [type, pattern] :
         {std::pair{Attribute::attack, "攻击: %.0f"}, {Attribute::hp, "生命: %.0f"}}) {
        if (kind.containsAtrribute(type)) append(line, format(pattern, kind.getAtrribute(type, 1, 0)));
    }
    return line;
}

std::string furtherAttributeLine(const ItemTemplete& kind) {
    std::string line;
    int room = 2;
    for (const auto& [type, base] : kind.atrributeMap) {
        // The order of the conditions matters: attack and hp are ruled out before the count goes
        // down, so they use up none of the two places.
        if (type != Attribute::attack && type != Attribute::hp && room-- > 0)
            append(line, furtherAttributeText(kind, type));
    }
    return line;
}
