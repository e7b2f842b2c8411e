/*
 * Finds what an exchange tier can give and manages the six slots of pieces offered for it.
 * Candidates::forExchange decides which pieces qualify for the target, so the target has to be set
 * before the slots are filled or checked.
 */
#include "Game/growth/data/EquipmentExchange.h"

#include "Common/Lookup.h"
#include "Game/items/data/ItemManager.h"
#include "Game/items/data/PickerCandidates.h"
#include "Game/items/data/Vey_SuitEquipmentMgr.h"

// One known part leads to its suit, and the suit to all its parts. A 0 or an unknown id adds
// nothing.
std::vector<uint16_t> ExchangeTier::targets() const {
    std::vector<uint16_t> ids;
    for (const uint16_t part : suitParts) {
        const ItemTemplete* kind =
            part != 0 ? ItemManager::getInstance()->getItemTempleteByID(part) : nullptr;
        const auto* suit =
            kind ? Vey_SuitEquipmentMgr::getInstance()->getSuitTemplateBy(kind->suitID) : nullptr;
        if (suit) ids.insert(ids.end(), suit->parts.begin(), suit->parts.end());
    }
    return ids;
}

std::vector<uint64_t> ExchangeOffer::costs() const {
    std::vector<uint64_t> uids(slots.begin(), slots.end());
    std::erase(uids, 0u);
    return uids;
}

bool ExchangeOffer::fill(const ExchangeTier& tier) {
    const Candidates::Uids spares = Candidates::forExchange(target, {});
    // Clears all six slots, as another tier may have used different ones. With three spares, the
    // seven-star tier then fills slots 2 to 4 and leaves 5 empty.
    slots = {};
    for (size_t i = 0; i < std::min(tier.slotCount, spares.size()); ++i)
        slots[tier.firstSlot + i] = spares[i];
    return !spares.empty();
}

void ExchangeOffer::dropUnusable() {
    const Candidates::Uids spares = Candidates::forExchange(target, {});
    // Writes 0 instead of erasing, so the other pieces stay in their slots.
    std::ranges::replace_if(slots, [&](uint64_t uid) { return !contains(spares, uid); }, 0u);
}

std::string_view ExchangeOffer::warning() const {
    std::string_view question;
    for (const uint64_t uid : costs()) {
        const ItemData* piece = ItemManager::getInstance()->getItemDataByUID(uid);
        const ItemTemplete* kind = piece ? piece->getTemplete() : nullptr;
        if (!kind) continue;
        if (kind->suitID != 0) return "训练师,消耗的材料中有套装,您是否需要继续?";
        // Only noted, because a later suit piece has the more important question.
        if (piece->itemLevel > 1) question = "训练师,消耗的材料等级大于1级,您是否需要继续?";
    }
    return question;
}
