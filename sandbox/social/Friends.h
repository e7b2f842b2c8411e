// The player's friends as the friend list tells of them, for the features that change what it says.
#pragma once

#include "Game/social/data/Zan_DataFriend.h"
#include "sandbox/Player.h"

namespace sandbox {

/// None when that player is not a friend.
Zan_DataFriend* findFriend(Player& player, uint32_t roleID);

}  // namespace sandbox
