// The places of a layout that carry a feature's button.
#pragma once

#include <string_view>

#include "Common/Engine.h"
#include "Game/player/CCFunctionInterface.h"

struct EntranceAnchor {
    std::string_view member;
    int type = 0;
};

/// The entrance of a feature that a screen shows. Every such feature has one, so a missing one is logged
/// as an error, which fails a test or a journey.
NSGameFunction::CCFunctionInterface* shownEntrance(int type);

/// Adds the feature's own button, if it may be shown.
void placeEntrance(int type, Node& anchor);
