// What the other features see of the player's party.
#pragma once

#include "sandbox/Player.h"

namespace sandbox {

/// The role ids of the others in the player's party, in the party's order; none when he is alone.
std::vector<uint32_t> partyMatesOf(Player& player);

}  // namespace sandbox
