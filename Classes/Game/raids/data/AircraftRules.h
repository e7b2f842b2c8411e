// The rules of the aircraft panel, apart from the screen.
#pragma once

#include <optional>

/// The aircraft to tell the server at a sign-up: only the player's own level or the special one that is
/// on, and only when it is not the one chosen already. Offsets count from the player's level.
std::optional<int> aircraftPickToSend(int picked, int level, int specialOffset, int chosenOffset);

/// The page of the row of figures once the finger has left it at `x` (the row's offset, 0 or less): a
/// fifth of a page moves on when the row still moves, half a page when it is let go at rest.
int aircraftPageAfterRelease(float x, float pageWidth, int current, float lastStep, int pages);

/// How far apart the icons of the row of aircraft stand: they share the panel's width out among them, on a
/// wide screen as on a narrow one, while each still has room for itself; a row too long for that stands a
/// little apart and scrolls.
float aircraftRowPitch(float room, int count, float iconWidth);

/// The star whose colour an aircraft's name takes.
int aircraftNameStar(int aircraftID);

/// A special aircraft can be switched on once the last one has less than a second left.
bool canSwitchOnSpecial(int64_t validUntil, int64_t now);
