// The king race's last champion, whom the emperor's event shows. The race defines it.
#pragma once

#include <cstdint>

/// His role id; 0 when there is none.
uint32_t raceKingID();
