// What the world hub lists for the player, and whether it is worth a visit.
#pragma once

#include <vector>

/// Function types from the top down: those that the player has reached, and then a preview of one more.
std::vector<int> worldFeatures();

/// Whether the server has switched the world king's battlefield on among the player's settings.
bool worldKingSwitchedOn();

/// Whether the player's level is that of the feature's row in the function table.
bool hasReached(int type);
