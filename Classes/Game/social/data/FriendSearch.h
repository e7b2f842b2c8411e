// Finding friends by a part of their name.
#pragma once

#include <string_view>
#include <vector>

#include "Game/player/data/Zan_DataFriend.h"

/// Whether the text is somewhere in the name; never for an empty name or text.
bool nameContains(std::string_view name, std::string_view text);
/// Those whose names hold the text, in the order given.
std::vector<Zan_DataFriend> friendsNamed(const std::vector<Zan_DataFriend>& people, std::string_view text);
