// The player's friends as the friend list tells of them, for the features that change what it says.
#pragma once

#include "Game/player/data/Zan_DataFriend.h"
#include "sandbox/Player.h"
#include "sandbox/player/Townsfolk.h"

namespace sandbox {

/// The most friends that the player's VIP level allows, from the VIP table ("maxfriendnum"); 0 for a level
/// that the table has no row for, as the friend window reads it.
size_t friendLimit(Player& player);

/// Whether the friend list holds as many as the player's limit allows.
bool hasAllFriends(Player& player);

/// Makes the person a friend and tells the player's friend list; false when he already is one, or when the
/// list is full.
bool befriend(Player& player, const Townsperson& person);

/// The person has taken the player off his friends, and leaves the player's friend list; false when he was
/// no friend.
bool loseFriend(Player& player, uint32_t roleID);

/// None when that player is not a friend.
Zan_DataFriend* findFriend(Player& player, uint32_t roleID);

}  // namespace sandbox
