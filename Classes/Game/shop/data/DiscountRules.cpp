/*
 * Rules that the discount windows share: they turn a sale's price or goods into a flat list of
 * entries, tell how much of an entry the player owns, and choose which activity to present.
 * Nothing here keeps state; the figures come from the managers and from the arguments.
 */
#include "Game/shop/data/DiscountRules.h"

#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/Currency.h"
#include "Game/player/data/Zan_RoleData.h"

namespace {

// A limit of 0 with no exchanges or claims made counts as used up as well.
bool isUsedUp(const auto& offer) {
    return offer.times == offer.totalTimes;
}

}  // namespace

// The order is fixed: coins, diamonds, reputation, then monsters, then items. Currencies of amount
// 0 are left out, and the others become entries under their item ids, which is how ownedOf
// recognises them.
std::vector<ActivityEntry> saleEntries(const p_sell_reward_unit& unit) {
    std::vector<ActivityEntry> entries;
    const std::pair<uint64_t, uint16_t> currencies[] = {{unit.coinNum, CurrencyItem::coins},
                                                        {unit.goldNum, CurrencyItem::diamonds},
                                                        {unit.reputationNum, CurrencyItem::reputation}};
    for (const auto& [amount, item] : currencies) {
        if (amount != 0) entries.push_back({.typeID = item, .count = static_cast<int64_t>(amount)});
    }
    for (const p_ger_unit& monster : unit.gers) {
        entries.push_back({.typeID = static_cast<uint16_t>(monster.gerTypeID),
                           .count = monster.gerNum,
                           .isGer = true,
                           .level = static_cast<uint16_t>(monster.gerLevel),
                           .rank = static_cast<uint16_t>(monster.gerQuality)});
    }
    for (const p_item_unit& item : unit.items) {
        entries.push_back({.typeID = static_cast<uint16_t>(item.itemTypeID),
                           .count = item.itemNum,
                           .level = static_cast<uint16_t>(item.itemLevel),
                           .rank = static_cast<uint16_t>(item.itemRank)});
    }
    return entries;
}

int64_t ownedOf(const ActivityEntry& entry) {
    // Monsters are tested first, as their type ids are not item ids and must not reach the switch.
    // Only those that can be donated count as owned.
    if (entry.isGer) return Zan_GerManager::getInstance()->getCanDonateGerNumByType(entry.typeID);
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    switch (entry.typeID) {
        case CurrencyItem::coins: return role.getCoin();
        case CurrencyItem::diamonds: return role.getDiamonds();
        case CurrencyItem::reputation: return role.getReputation();
        default: return ItemManager::getInstance()->getItemEntityCount(entry.typeID);
    }
}

std::string discountNoTipKey(uint32_t roleId, uint32_t realActivityId) {
    // The two ids are written one after the other: role 12 and activity 345 give "12345".
    return format("%d%d", roleId, realActivityId);
}

// Prefers the activity that ends first: of two open pay activities ending at 200 and 150, the
// second is chosen, and on equal ends the later one in the list. The pointer leads into the
// manager's list and holds only as long as that list does.
const p_activity_unit* chooseDiscount(const Vey_DiscountManager& discounts, uint64_t now) {
    const std::vector<p_activity_unit>& activities = discounts.getActivities();
    if (activities.empty()) return nullptr;
    const auto& pay = discounts.getPayConfig().offers;
    const auto& exchange = discounts.getExchangeConfig().offers;
    const p_activity_unit* candidate = &activities.front();
    // Needed because the candidate starts as the first activity, even if that one is ruled out. If
    // a used-up pay activity ends at 100 and an open exchange after it at 150, the flag lets the
    // exchange replace it despite its later end.
    bool skipped = false;
    for (const p_activity_unit& activity : activities) {
        // An activity can be ruled out only once the offers of its type have arrived; until then
        // it stays in the running.
        const bool ruledOut = (activity.type == DiscountType::pay && !pay.empty() &&
                               (isUsedUp(pay.front()) || activity.endTime < now)) ||
                              (activity.type == DiscountType::exchange && !exchange.empty() &&
                               (isUsedUp(exchange.front()) || activity.endTime < candidate->endTime));
        if (ruledOut) {
            skipped = true;
            continue;
        }
        if (activity.endTime <= candidate->endTime || skipped) candidate = &activity;
        skipped = false;
    }
    // If the only activity was ruled out, the flag is still set here, and null is returned in
    // place of the initial candidate.
    return skipped || candidate->endTime == now ? nullptr : candidate;
}
