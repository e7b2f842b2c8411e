// The invite code that was typed with a new role's name, which the main scene sends.
#pragma once

#include "Common/net/Wire.h"

/// The king race's information, on which the screen that asked opens the race's window.
inline constexpr MessageId raceInfoReplyId = 13413;

using InviteInputCode = ValueMessage<11820, std::string>;

struct InviteInputCodeResult {
    static constexpr MessageId id = 11821;
    uint8_t result = 0;
    std::string inviterName;

    bool accepted() const { return result == 1; }
    void fields(auto& io) {
        io(result);
        if (accepted()) io(inviterName);
    }
};
