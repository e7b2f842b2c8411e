// What the sale windows list of a price or a parcel, what the player holds against it, and which discount
// activity the limited-discount button opens.
#pragma once

#include "Game/rewards/data/ActivityEntry.h"
#include "Game/shop/data/Vey_DiscountManager.h"

/// Coins, diamonds and reputation, each when not 0, then the monsters, then the items.
std::vector<ActivityEntry> saleEntries(const p_sell_reward_unit& unit);
/// Of a currency's item, an item in the bag, or monsters that may be given up.
int64_t ownedOf(const ActivityEntry& entry);

/// The discount window's do-not-show-again setting: the role and the activity's real id, with no separator,
/// as the key is stored.
std::string discountNoTipKey(uint32_t roleId, uint32_t realActivityId);

/// The one that ends first of those with something left: one that is used up or over (an exchange: that ends
/// before the one so far) rules out those before it. Null when the last is ruled out, or the one chosen ends
/// this very second.
const p_activity_unit* chooseDiscount(const Vey_DiscountManager& discounts, uint64_t now);
