/*
 * Picks the activity to offer by walking the manager's list once and keeping the one that ends
 * soonest. A used-up exchange or pay activity clears the choice, and the pick is then checked
 * against the time and the role's stored refusal.
 */
#include "Game/shop/data/discountToOffer.h"

#include "Game/shop/data/DiscountRules.h"
#include "engine/platform/Settings.h"

namespace {

bool isUsedUp(const auto& config) {
    // An empty offer list counts as used up; otherwise the first offer alone decides.
    return config.offers.empty() || config.offers.front().times == config.offers.front().totalTimes;
}

bool isExcluded(const Vey_DiscountManager& discounts, DiscountType type) {
    return (type == DiscountType::exchange && isUsedUp(discounts.getExchangeConfig())) ||
           (type == DiscountType::pay && isUsedUp(discounts.getPayConfig()));
}

}  // namespace

const p_activity_unit* discountToOffer(const Vey_DiscountManager& discounts, uint32_t roleId, uint32_t now) {
    const p_activity_unit* candidate = nullptr;
    for (const p_activity_unit& activity : discounts.getActivities()) {
        // One that is used up also rules out all before it.
        if (isExcluded(discounts, activity.type)) {
            candidate = nullptr;
        } else if (!candidate || activity.endTime <= candidate->endTime) {
            // On equal end times the later entry wins: with ends 50, a used-up one, 80, 80, the 50
            // is dropped and the second 80 is kept.
            candidate = &activity;
        }
    }
    if (!candidate || candidate->endTime == now) return nullptr;
    // The key holds both role and activity, so one role's refusal does not silence another's
    // offer.
    const bool declined = engine::settings().getBool(discountNoTipKey(roleId, candidate->realActivityID));
    return declined ? nullptr : candidate;
}
