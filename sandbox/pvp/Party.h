// What the other features see of the player's party.
#pragma once

#include "sandbox/Player.h"

namespace sandbox {

/// The role ids of the others in the player's party, in the party's order; none when he is alone.
std::vector<uint32_t> partyMatesOf(Player& player);

/// The one other member of the ranked party that the player leads, or 0 when he leads none.
struct RankedParty {
    enum Refusal : uint8_t { none = 0, notLeader = 3, notRanked = 6, notTwo = 8 };
    Refusal refusal = none;
    uint32_t mate = 0;
};
RankedParty rankedPartyOf(Player& player);

}  // namespace sandbox
