// The rows of the settings window.
#pragma once

#include <vector>

#include "Common/Engine.h"

/// How the server names the rows. Any other code places none.
namespace SettingCode {
inline constexpr uint8_t invite = 2;
inline constexpr uint8_t giftCode = 3;
inline constexpr uint8_t music = 6;
inline constexpr uint8_t lock = 7;
inline constexpr uint8_t registration = 8;
inline constexpr uint8_t logout = 9;
}  // namespace SettingCode

using SettingRowMaker = Ref<Node> (*)();

/// From the top: the channel's user centre, the server's rows in its order, and the channel's FAQ; each as
/// far as the channel allows it.
std::vector<SettingRowMaker> settingRowsFor(const std::vector<uint8_t>& codes);
