// A member of a union as the union's record holds him, which the windows of other features show too (the
// party's invitation list, the chat). On the wire a union is a "family".
#pragma once

#include <string>

#include "Common/net/Wire.h"

/// A flag byte that counts as set only when it is 1.
void exactFlag(auto& io, bool& flag) {
    uint8_t byte = flag;
    io(byte);
    if (io.reading) flag = byte == 1;
}

/// What a member may do follows from the powers, not from the title.
enum class UnionTitle : uint8_t { member = 0, leader = 1, deputy = 2 };

struct Vey_FamilyMember {
    uint32_t roleID = 0;
    std::string roleName;
    int32_t contribution = 0;
    int32_t leftContributionTime = 0;
    int32_t userGoldTime = 0;
    /// The honour title, which frames the portrait.
    uint8_t title = 0;
    bool isMale = false;
    bool online = false;
    int16_t roleLevel = 0;
    int64_t fightPower = 0;
    UnionTitle familyTitle = UnionTitle::member;
    uint32_t joinTime = 0;
    /// Of the current week.
    int32_t weakContribution = 0;
    /// The number of worships.
    int8_t warShipTime = 0;
    uint32_t headID = 0;
    uint32_t offlineTime = 0;
    /// When the player last invited him to a party; 0 for never. Only the client keeps it.
    uint32_t localTime = 0;

    void fields(auto& io) {
        io(roleID, roleName, contribution, leftContributionTime, userGoldTime, title);
        exactFlag(io, isMale);
        exactFlag(io, online);
        io(roleLevel, fightPower, familyTitle, joinTime, weakContribution, warShipTime, headID, offlineTime);
    }
};
