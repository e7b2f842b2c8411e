// The homelands of friends, as the friend rows show and visit them. The homeland defines these.
#pragma once

#include <cstdint>

/// Whether a friend of that level has a homeland to visit: the player's homeland is open and the friend's
/// level reaches the homeland's own.
bool friendHomeShown(uint16_t level);

/// Visits the homeland of the friend with that role id.
void visitFriendHome(uint32_t roleID);
