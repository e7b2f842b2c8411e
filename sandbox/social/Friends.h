// The player's friends as the friend list tells of them, for the features that change what it says.
#pragma once

#include "Game/social/data/Zan_DataFriend.h"
#include "sandbox/Player.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {

/// Makes the person a friend and tells the player's friend list; false when he already is one.
bool befriend(Player& player, const Townsperson& person);

/// None when that player is not a friend.
Zan_DataFriend* findFriend(Player& player, uint32_t roleID);

}  // namespace sandbox
