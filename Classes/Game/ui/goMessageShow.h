// The pop-ups that the dungeon map queues after a fight come one at a time, each asking for the next.
#pragma once

#include <string_view>

/// Their name in the guide's table of open pop-ups.
inline constexpr std::string_view dungeonMapPopUps = "Vey_LayerDungeonUnit";

/// Shows the next window of the modal dialog queue. The guide is held back until there is none.
void goMessageShow();
