/*
 * Turns the typed entries of a reply into the reward values that the pop-up code takes. An item or
 * monster entry packs its template and count into one number, which is split again on reading; a
 * currency entry carries a plain amount and gets the item template that stands for the currency.
 * Entries of unknown kind drop out before the window is reached.
 */
#include "Game/player/data/Vey_RewardView.h"

#include "Common/Engine.h"
#include "Game/player/data/showRewards.h"

namespace {

constexpr int countBits = 16;

uint32_t packed(uint16_t typeID, uint16_t count) {
    // Widened first, as a bare uint16_t would be shifted as a signed int. Type 3 with count 2
    // gives 3 * 65536 + 2 = 196610.
    return uint32_t{typeID} << countBits | count;
}

RewardTempleteValue unpacked(RewardKind kind, uint32_t value) {
    return {kind, static_cast<uint16_t>(value >> countBits), static_cast<uint16_t>(value)};
}

}  // namespace

TypedReward TypedReward::item(uint16_t typeID, uint16_t count) {
    return {Kind::item, packed(typeID, count)};
}

TypedReward TypedReward::monster(uint16_t typeID, uint16_t count) {
    return {Kind::monster, packed(typeID, count)};
}

std::optional<RewardTempleteValue> TypedReward::readRewardTemplateValue() const {
    const auto amountOf = [this](uint16_t item) {
        return RewardTempleteValue{RewardKind::item, item, value};
    };
    switch (kind) {
        case Kind::coins: return amountOf(CurrencyItem::coins);
        case Kind::diamonds: return amountOf(CurrencyItem::diamonds);
        case Kind::reputation: return amountOf(CurrencyItem::reputation);
        case Kind::roleExp: return amountOf(CurrencyItem::roleExp);
        case Kind::gerExp: return amountOf(CurrencyItem::gerExp);
        case Kind::item: return unpacked(RewardKind::item, value);
        case Kind::monster: return unpacked(RewardKind::monster, value);
        // Kind::none ends here too, so a default entry yields nothing.
        default: logInfo("unkown reward type:{}", static_cast<int>(kind)); return std::nullopt;
    }
}

RewardValues Vey_RewardView::values() const {
    RewardValues values;
    for (const TypedReward& entry : entries) {
        if (const auto value = entry.readRewardTemplateValue()) values.push_back(*value);
    }
    return values;
}

void Vey_RewardView::showRewardMoreWithSerbuffer(Zan_LayerWindow* window) const {
    if (window) showRewardsOn(*window, values());
}
