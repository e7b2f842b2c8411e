// A friend's head, and whether he is online or how long ago he left, as the chat's rows show them.
#pragma once

#include "Common/Engine.h"
#include "Game/social/data/Zan_ChatData.h"

struct FriendLooks {
    Sprite& head;
    Label& online;
    Label& status;
};

void showFriendLooks(const FriendLooks& looks, const Zan_ChatData& person, uint32_t logoutTime);
