// Invitation codes: the code of the player who invited this one, and the players whom this one invited.
#pragma once

#include "Common/net/Wire.h"
#include "Game/player/data/MainSceneMessages.h"
#include "Game/player/data/RoleRecord.h"

/// Six characters of base 36, the lowest digit first, filled up with "z".
std::string inviteCodeOf(uint32_t roleID);

/// The results of InviteInputCode.
namespace InviteCodeResult {
inline constexpr uint8_t accepted = 1;
inline constexpr uint8_t malformed = 2;
inline constexpr uint8_t unknown = 3;
/// Accepted before.
inline constexpr uint8_t again = 4;
}  // namespace InviteCodeResult

struct inviteData {
    uint32_t roleID = 0;
    OneIsYes isMale;
    uint16_t level = 0;
    uint8_t title = 0;
    std::string name;
    /// Has paid for something in the game.
    OneIsYes isPay;
    void fields(auto& io) { io(roleID, isMale, level, title, name, isPay); }
};

using InviteList = EmptyMessage<11830>;
using InviteListReply = ValueMessage<11831, std::vector<inviteData>>;
