// The configured activities' running totals, which recharging and spending move on.
#pragma once

#include "sandbox/Player.h"

namespace sandbox {

/// So many bought diamonds: the recharge's total, its count and its day.
void countRechargeForActivities(Player& player, int32_t diamonds);
void countSpendingForActivities(Player& player, int64_t diamonds);

}  // namespace sandbox
