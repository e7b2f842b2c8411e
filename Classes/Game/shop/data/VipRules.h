// What the VIP gift packs and the privileges window work out from the VIP table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/player/data/RoleTables.h"

/// The diamonds still to pay for a VIP level, in whole units of money; none for a level without a row.
std::optional<int64_t> paymentToVipLevel(const std::vector<Zan_VipConfig>& rows, int level, int32_t paid);

/// The frames that write a VIP level: one digit below 10, else 1 and the last digit.
using VipDigits = std::vector<std::string>;
VipDigits vipLimitDigits(int level);

/// The privilege texts of "xml/vip_content.xml", a level to each, with their braces made markup.
std::vector<std::string> loadVipPrivileges();
