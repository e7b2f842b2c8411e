/*
 * Works out prices and piece counts from an item's template, its level and rank, and the
 * description tables. A missing table entry counts as 0, so an enhancement cost drops to 0 instead
 * of failing. Float results leave through wholeAmount. Nothing is stored here, so the functions
 * can be called in any order.
 */
#include "Game/items/data/ItemRules.h"

#include <algorithm>

#include "Common/description/Zan_GameInfo.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/ItemIds.h"

namespace {

float numberIn(const DescriptionCommonUnit* entry, std::string_view key) {
    return entry ? static_cast<float>(entry->queryValue(key).toInt()) : 0;
}

// The clamp must come before the cast, because converting a float outside the range of uint32_t is
// undefined. Fractions are cut off: 749.9 gives 749.
uint32_t wholeAmount(float amount) {
    return static_cast<uint32_t>(std::clamp<double>(amount, 0, UINT32_MAX));
}

Currency currencyOfItem(uint16_t typeId) {
    switch (typeId) {
        case CurrencyItem::coins: return Currency::coins;
        case CurrencyItem::diamonds: return Currency::diamonds;
        case CurrencyItem::reputation: return Currency::reputation;
        case ItemId::unionCoin: return Currency::unionCoins;
        case ItemId::resolveCoin: return Currency::resolveCoins;
        default: return Currency::none;
    }
}

}  // namespace

const std::string& kindMarkPicture(const ItemTemplete& kind) {
    if (const Currency currency = currencyOfItem(kind.itemID); currency != Currency::none)
        return Zan_GameInfo::GetConfigValue("currency.xml", static_cast<uint16_t>(currency), "Icon");
    return Zan_GameInfo::GetConfigValue("itemtype.xml", static_cast<uint16_t>(kind.itemType), "Icon");
}

const DescriptionCommonUnit* getItemTypeCommon(ItemType type) {
    return Zan_GameInfo::GetConfigCommon("itemtype.xml", static_cast<uint16_t>(type));
}

bool canBeEnhanced(const ItemTemplete& kind) {
    const DescriptionCommonUnit* entry = getItemTypeCommon(kind.itemType);
    return entry && entry->queryValue("Enhance").toBoolean();
}

uint32_t itemEnhanceCost(const ItemTemplete& kind, uint16_t level, std::string_view levelTable) {
    const auto* star = Zan_GameInfo::GetConfigCommon("enhance_star_ratio.xml", kind.itemStar);
    const float starRatio = numberIn(star, "EnhanceCostRatio") / 100;
    // Both ratios are percentages: 150 and 50 with a level value of 1000 give 1.5 * 1000 * 0.5 =
    // 750.
    const float typeRatio = numberIn(getItemTypeCommon(kind.itemType), "EnhanceCostRatio") / 100;
    const float exp = numberIn(Zan_GameInfo::GetConfigCommon(levelTable, level), "exp");
    return wholeAmount(starRatio * exp * typeRatio);
}

uint32_t trainerEnhanceCost(uint16_t level) {
    return wholeAmount(numberIn(Zan_GameInfo::GetConfigCommon(trainerEnhanceCostTable, level), "exp"));
}

uint32_t itemSaleValue(const ItemTemplete& kind, const ItemData& item) {
    // A level or a rank adds a tenth: cost 100 at level 5 and rank 10 gives 100 * 1.5 * 2 = 300.
    return wholeAmount(kind.itemCost * (item.itemLevel * 0.1f + 1) * (item.itemRank * 0.1f + 1));
}

int64_t getItemPrice(const ItemData* item, const ItemTemplete* kind) {
    if (!item || !kind) return 0;
    // Here a level or a rank adds the whole factor: the same item gives 100 * 6 * 11 = 6600. The
    // product is widened to 64 bits first.
    return int64_t{kind->itemCost} * (item->itemLevel + 1) * (item->itemRank + 1);
}

uint16_t composableCount(const ItemTemplete& piece, uint32_t pieces, uint32_t universalPieces) {
    if (piece.composeNum == 0) return 0;
    // With 27 pieces at 10 a whole, 3 are missing; if the piece allows 3 universal ones and 3 are
    // owned, the result is 2 + 1. An exact multiple is missing a full set.
    const uint32_t missing = piece.composeNum - pieces % piece.composeNum;
    const bool oneMore = missing <= piece.composeCommonMaxNum && missing <= universalPieces;
    return static_cast<uint16_t>(pieces / piece.composeNum + oneMore);
}

uint16_t universalPieceSpentOn(const ItemTemplete& piece) {
    // A piece has one star less than what it makes.
    const int star = piece.itemStar + 1;
    if (piece.itemType == ItemType::monsterPiece) {
        return ItemId::universalPieceOfStar(ItemId::universalMonsterPiece, star);
    }
    if (!isEquipmentPiece(piece.itemType)) return 0;
    return ItemId::universalPieceOfStar(ItemId::universalEquipmentPiece, star);
}
