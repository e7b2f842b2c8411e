// The settings on this device that belong to the role that last played on it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace SettingKey {
inline constexpr std::string_view userName = "UserName";
inline constexpr std::string_view adventure = "adventure";
inline constexpr std::string_view lockScreen = "LockScreen";
inline constexpr std::string_view bigHornOff = "HORN_BIG_OFF";
inline constexpr std::string_view smallHornOff = "HORN_SMALL_OFF";

// Where the lists were scrolled to.
inline constexpr std::string_view battlePosition = "posofbattle";
inline constexpr std::string_view battlePosition2 = "posofbattle2";
inline constexpr std::string_view gerListPosition = "posofgerlist";
inline constexpr std::string_view itemListPosition = "posofitemlist";
inline constexpr std::string_view friendListPosition = "posoffriendlist";
inline constexpr std::string_view breakListPosition = "posofbreaklist";

// The automatic battles of the event stages.
inline constexpr std::string_view autoHuLao = "autohulao";
inline constexpr std::string_view autoNanMan = "autonanman";
inline std::string autoHuaRong(uint32_t roleId) {
    return "Huarongautobattle" + std::to_string(roleId);
}

std::string battleSpeed(uint32_t roleId);
std::string changeNumber(uint32_t roleId);
}  // namespace SettingKey

/// Resets the settings if they are another role's, and applies their switches.
void checkIsNewUser(uint32_t roleId);
