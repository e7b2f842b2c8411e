// Who the king race has crowned, for the features that name him.
#pragma once

#include <string>

#include "sandbox/Player.h"

namespace sandbox {

/// The king as the race tells of him: the champion of the race that has been run, or else of the one before.
std::string raceKingName(Player& player);

}  // namespace sandbox
