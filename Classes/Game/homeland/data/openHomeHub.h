// How the homeland's data opens the home hub.
#pragma once

#include <cstdint>

/// Makes it the main scene's page. Role id 0 is the player's own home.
void openHomeHub(uint32_t roleID);
