// What the server tells of a friend's homestead unasked. The friend list and the field both follow it.
#pragma once

#include "Common/net/Wire.h"

struct HomeSteadSyncMatingCoolSecond {
    static constexpr MessageId id = 20230;
    uint32_t roleID = 0;
    uint32_t matingCoolSecond = 0;
    void fields(auto& io) { io(roleID, matingCoolSecond); }
};

struct HomeSteadSyncGer {
    static constexpr MessageId id = 20231;
    uint32_t roleID = 0;
    uint16_t monsterTID = 0;
    uint16_t rank = 0;
    void fields(auto& io) { io(roleID, wire::as<uint32_t>(monsterTID), rank); }
};

/// The spans of time in which the friend's coin and reputation crops take energy.
struct HomeSteadSyncAddEnergy {
    static constexpr MessageId id = 20232;
    uint32_t roleID = 0;
    uint32_t beginGold = 0;
    uint32_t endGold = 0;
    uint32_t beginBadge = 0;
    uint32_t endBadge = 0;
    void fields(auto& io) { io(roleID, beginGold, endGold, beginBadge, endBadge); }
};
