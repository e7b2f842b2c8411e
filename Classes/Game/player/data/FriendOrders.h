// The orders in which the friend window lists people, top row first.
#pragma once

#include <vector>

#include "Game/player/data/Zan_DataFriend.h"

using FriendList = std::vector<Zan_DataFriend>;
/// Places in a list, top row first: a window shows the people where the manager holds them, so that a
/// redraw of a list of thousands copies none of them.
using FriendOrder = std::vector<size_t>;

/// Those whose homeland has coins or badges to harvest come first; within either part the highest level
/// first, and among equals as the harvest marks left them.
FriendOrder friendTabOrder(const FriendList& people);
/// The lowest level first, and among equals the later in the list first.
FriendOrder deleteTabOrder(const FriendList& people);
/// The friends whose energy gift waits, the last one in the list first.
FriendOrder giftTabOrder(const FriendList& people);
/// The last in the list first.
FriendOrder addTabOrder(const FriendList& people);
