// The line flights of the Karos and Dragon raids' aircraft, as the sandbox keeps them on its clock.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "sandbox/Player.h"

namespace sandbox {

/// Points of the map a second.
using FlightSpeed = float (*)(int fly);

/// Where the aircraft is now. Once its time is up it has landed, and its record says so.
Point whereNow(Player& player, Vey_Carlos_Player& flyer, FlightSpeed speed);
/// Takes off from where it is now.
void flyTo(Player& player, Vey_Carlos_Player& flyer, Point goal, int8_t goalID, FlightSpeed speed);
/// Stops where it is now, and tells the player.
void stopWhereItIs(Player& player, Vey_Carlos_Player& flyer, FlightSpeed speed);

}  // namespace sandbox
