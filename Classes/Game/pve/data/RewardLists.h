// The tables that list what a box holds under its reward id.
#pragma once

#include <map>

#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/RewardTempleteValue.h"

using RewardLists = std::map<int32_t, RewardValues>;

/// From the root's children of that name. A repeated id keeps its first list.
RewardLists readRewardLists(const Zan_XmlNode& root, std::string_view listName);
