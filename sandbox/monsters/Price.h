// Paying a table's list of costs, in which currencies stand among the items under ids of their own.
#pragma once

#include "sandbox/Player.h"

namespace sandbox {

/// Amounts by item id.
using Price = std::map<uint16_t, uint32_t>;

/// All of it, pushed; or nothing, and false.
bool pay(Player& player, const Price& price);

}  // namespace sandbox
