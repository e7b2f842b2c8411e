// The orders in which the friend window lists people, top row first.
#pragma once

#include <vector>

#include "Game/social/data/Zan_DataFriend.h"

using FriendList = std::vector<Zan_DataFriend>;

/// Those whose homeland has coins or badges to harvest come first; within either part the highest level
/// first, and among equals as the harvest marks left them.
FriendList friendTabOrder(FriendList people);
/// The lowest level first, and among equals the later in the list first.
FriendList deleteTabOrder(FriendList people);
/// The friends whose energy gift waits, the last one in the list first.
FriendList giftTabOrder(const FriendList& people);
/// The last in the list first.
FriendList addTabOrder(FriendList people);
