/*
 * Pays a mixed list of costs in two passes: the first compares each amount with the player's
 * balance or item count, the second takes it, so a shortage in the last entry leaves the earlier
 * ones untouched.
 */
#include "sandbox/monsters/Price.h"

#include "sandbox/items/Items.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

// Currency::none marks the id as an ordinary item, which sends pay to the item functions.
Currency currencyOf(uint16_t itemID) {
    switch (itemID) {
        case CurrencyItem::reputation: return Currency::reputation;
        case CurrencyItem::coins: return Currency::coins;
        case CurrencyItem::diamonds: return Currency::diamonds;
        default: return Currency::none;
    }
}

}  // namespace

bool pay(Player& player, const Price& price) {
    for (const auto& [itemID, amount] : price) {
        const Currency currency = currencyOf(itemID);
        const int64_t owned =
            currency == Currency::none ? countItem(player, itemID) : balance(player, currency);
        if (owned < amount) return false;
    }
    for (const auto& [itemID, amount] : price) {
        const Currency currency = currencyOf(itemID);
        currency == Currency::none ? takeItem(player, itemID, amount) : spend(player, currency, amount);
    }
    return true;
}

}  // namespace sandbox
