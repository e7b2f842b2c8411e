// The configured activities' running totals, which recharging and spending move on.
#pragma once

#include "Game/player/data/Currency.h"
#include "sandbox/Player.h"

namespace sandbox {

/// So many bought diamonds: the recharge's total, its count and its day.
void countRechargeForActivities(Player& player, int32_t diamonds);
void countSpendingForActivities(Player& player, int64_t diamonds);
/// What the gift money's running round pays back a share of.
void countSpendingForGiftMoney(Player& player, Currency currency, int64_t amount);

}  // namespace sandbox
