// The places of a layout that carry a feature's button.
#pragma once

#include <string_view>

#include "Common/Engine.h"
#include "Game/player/data/FunctionType.h"

struct EntranceAnchor {
    std::string_view member;
    int type = 0;
};

/// Adds the feature's own button. A feature that the library does not have yet gets a plain one with its
/// icon and name, so that the screen has no holes.
void placeEntrance(int type, Node& anchor);
