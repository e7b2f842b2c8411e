// What the friend rows say of a person, where the older friend windows say it their own way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Game/player/data/Zan_DataFriend.h"

/// "当前在线" for a logout time of 0, else the whole days, hours or minutes since, at least one minute.
std::string lastOnlineText(int64_t now, uint32_t logoutTime);

/// "邀请", "已邀请" or "已添加"; empty for a state that has no name.
std::string_view addStateText(FriendAddState state);

struct DeletePrompt {
    std::string_view title;
    /// Takes the person's name.
    std::string_view pattern;
};
/// Parting with a friend on the delete tab; elsewhere, in the older window, making peace with an enemy.
DeletePrompt deletePrompt(bool onDeleteTab);
