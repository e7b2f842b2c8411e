// Players of the cross-server tournaments carry their server in their role id.
#pragma once

#include <cstdint>
#include <string>

/// The server of a role id, counted from 1.
constexpr uint32_t serverNumberOf(uint32_t roleID) {
    return roleID / 1'000'000;
}

/// The number that the windows show for a player's server: one less.
constexpr int shownServerOf(uint32_t roleID) {
    return static_cast<int>(serverNumberOf(roleID)) - 1;
}

/// "%d服" of a shown number.
std::string serverText(int shownNumber);
inline std::string serverTextOf(uint32_t roleID) {
    return serverText(shownServerOf(roleID));
}

/// Asks for another player's line-up to compare, naming his server unless it is the player's own; for the
/// player himself says that he cannot.
void compareWithPlayer(uint32_t roleID);
