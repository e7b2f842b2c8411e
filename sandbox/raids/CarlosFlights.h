// The line flights of the Karos and Dragon raids' aircraft, as the sandbox keeps them on its clock.
#pragma once

#include "Game/raids/data/RaidRecords.h"
#include "sandbox/Player.h"

namespace sandbox {

/// Points of the map a second.
using FlightSpeed = float (*)(int fly);

/// Where the aircraft is now. Once its time is up it has landed, and its record says so. The clock counts
/// whole seconds while the game's aircraft land within one: `lookAhead` answers a question that the game
/// asks on landing as at the end of the present second.
Point whereNow(Player& player, Vey_Carlos_Player& flyer, FlightSpeed speed, bool lookAhead = false);
/// Takes off from where it is now.
void flyTo(Player& player, Vey_Carlos_Player& flyer, Point goal, int8_t goalID, FlightSpeed speed);
/// Stops where it is now, and tells the player.
void stopWhereItIs(Player& player, Vey_Carlos_Player& flyer, FlightSpeed speed);

}  // namespace sandbox
