/*
 * Words the bonus of a technology row and decides whether a material can be donated. For
 * donations, donationSteps finds the table of step sizes and heldAmount finds what the player has,
 * both branching on the material's type and then its id, and canDonateNow compares the two. A
 * currency handled in one of them therefore needs its case in the other as well.
 */
#include "Game/union/data/TechnologyRules.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/ShownFigures.h"

namespace {

/// These two of the first pages give a percentage, as the later pages do.
constexpr uint32_t percentNumbers[] = {128, 129};

bool showsPercent(const Technology& row) {
    // Whole-number division gives a block of consecutive ids the same number, so all of them are
    // shown in the same way.
    const uint32_t number = row.techid / technologyIdsPerNumber;
    return row.techtype > 2 || std::ranges::find(percentNumbers, number) != std::end(percentNumbers);
}

}  // namespace

std::optional<BonusTexts> bonusTexts(const Technology& row) {
    if (row.attribute.type == 0 || row.techtype < 1 || row.techtype > 4) return std::nullopt;
    const std::string name = Vey_UnionTechnologyConfig::getInstance()->getTecDesByType(row.attribute.type);
    if (!showsPercent(row))
        return BonusTexts{format("%s + %d", name, row.attribute.value), format("%d", row.attribute.next)};
    // A value of 1250 reads "+ 12.50%". The percent sign is passed as an argument, which keeps it
    // from being taken for a format specifier.
    return BonusTexts{format("%s + %.2f%s", name, row.attribute.value / 100.0, "%"),
                      format("%.2f%s", row.attribute.next / 100.0, "%")};
}

float donatedPercent(int64_t donated, int64_t needed) {
    if (needed <= 0) return 0;
    // Not capped: 30 given of 20 needed makes 150. Converting to double before multiplying avoids
    // overflowing the integer.
    return static_cast<float>(static_cast<double>(donated) * 100 / static_cast<double>(needed));
}

const UnionTechnologyGarde* donationSteps(const TecMaterial& material) {
    const auto* tables = Vey_UnionTechnologyConfig::getInstance();
    // Monsters and ordinary items find their steps by star, the three currencies by their own id.
    // An id that has no template gives null.
    if (material.type == TecMaterial::monster) {
        const GerTemplete* monster =
            Zan_GerManager::getInstance()->getGerTempleteByID(static_cast<uint16_t>(material.typeID));
        return monster ? tables->getGradeBytype(UnionTechnologyGarde::monstersOfStar, monster->star)
                       : nullptr;
    }
    if (material.type != TecMaterial::item) return nullptr;
    // Currencies share the item type, so they are sorted out before the lookup among ordinary
    // items.
    switch (material.typeID) {
        case CurrencyItem::gerExp:
        case CurrencyItem::roleExp: return nullptr;
        case CurrencyItem::reputation:
        case CurrencyItem::coins:
        case CurrencyItem::diamonds:
            return tables->getGradeBytype(UnionTechnologyGarde::oneItem,
                                          static_cast<int32_t>(material.typeID));
    }
    const ItemTemplete* item = ItemManager::getInstance()->findTemplete(material.typeID);
    return item ? tables->getGradeBytype(UnionTechnologyGarde::itemsOfStar, item->itemStar) : nullptr;
}

std::optional<int64_t> heldAmount(const TecMaterial& material) {
    if (material.type == TecMaterial::monster)
        return Zan_GerManager::getInstance()->getCanDonateGerNumByType(
            static_cast<uint16_t>(material.typeID));
    // An unknown type counts as 0, whereas nullopt below says that the amount is not known.
    // canDonateNow treats both as 0.
    if (material.type != TecMaterial::item) return 0;
    const Zan_RoleData* role = Zan_RoleData::getInstance();
    switch (material.typeID) {
        case CurrencyItem::gerExp: return std::nullopt;
        case CurrencyItem::roleExp: return static_cast<int64_t>(role->getEXP());
        case CurrencyItem::reputation: return role->getReputation();
        case CurrencyItem::coins: return role->getCoin();
        case CurrencyItem::diamonds: return role->getDiamonds();
    }
    return ItemManager::getInstance()->getCanDonateItemNumByID(material.typeID);
}

bool canDonateNow(const TecMaterial& material) {
    const UnionTechnologyGarde* steps = donationSteps(material);
    // Missing steps end the test before anything is counted. With a first step of 10, holding 9 is
    // too little and 10 is enough.
    return steps && heldAmount(material).value_or(0) >= steps->grades[0];
}

std::string donationProgress(const TecMaterial& material, int64_t donated) {
    if (material.typeID == CurrencyItem::coins)
        return shown::amount(donated) + "/" + shown::amount(material.num);
    return shown::countOf(donated, material.num);
}
