// What the friend rows say of a person, where the older friend windows say it their own way.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// "当前在线" for a logout time of 0, else the whole days, hours or minutes since, at least one minute.
std::string lastOnlineText(int64_t now, uint32_t logoutTime);

struct DeletePrompt {
    std::string_view title;
    /// Takes the person's name.
    std::string_view pattern;
};
/// Parting with a friend on the delete tab; elsewhere, in the older window, making peace with an enemy.
DeletePrompt deletePrompt(bool onDeleteTab);
