// The messages of the connection itself: the heartbeat and the forced logout.
#pragma once

#include "Common/net/Wire.h"

using AccountHeart = EmptyMessage<10013>;

struct AccountHeartResult {
    static constexpr MessageId id = 10014;
    uint32_t serverTime = 0;
    void fields(auto& io) { io(serverTime); }
};

struct AccountKick {
    static constexpr MessageId id = 10007;
    enum class Reason : uint8_t { unknown = 0, loggedInElsewhere = 1, banned = 2 };
    Reason reason = Reason::unknown;
    void fields(auto& io) { io(reason); }
};
