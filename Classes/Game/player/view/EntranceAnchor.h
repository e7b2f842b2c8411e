// The places of a layout that carry a feature's button.
#pragma once

#include <string_view>

#include "Common/Engine.h"
#include "Game/player/data/FunctionType.h"

struct EntranceAnchor {
    std::string_view member;
    int type = 0;
};

/// Adds the feature's own button, or a stand-in for a feature that the library does not have yet.
void placeEntrance(int type, Node& anchor);
