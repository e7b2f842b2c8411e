// How far the player has come in the guide, which the server keeps as the number of the last finished part.
#pragma once

#include "Common/net/Wire.h"

using RoleGetGuideState = EmptyMessage<10153>;

struct RoleGuideStateReply {
    static constexpr MessageId id = 10154;
    uint16_t part = 0;
    void fields(auto& io) { io(part); }
};

struct RoleSetGuideState {
    static constexpr MessageId id = 10155;
    uint16_t part = 0;
    void fields(auto& io) { io(part); }
};

using RoleSetGuideStateResult = ResultMessage<10156>;

/// For the server's statistics; it has no reply.
struct RoleLogGuideStep {
    static constexpr MessageId id = 10136;
    uint16_t step = 0;
    void fields(auto& io) { io(step); }
};
