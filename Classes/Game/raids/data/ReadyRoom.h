// The rules of a match room's ready dialog, apart from the screen.
#pragma once

#include "Game/raids/data/MatchMessages.h"

/// What the countdown shows: the seconds left within the minute, as the dialog has always shown them, to the
/// nearest. The time left is taken from the server's clock with its fraction, which runs on average half a
/// second behind the server's own (each beat's whole second is taken as just begun). Counted from the
/// clock's whole second, a room that the server gave 30 seconds began at 31 whenever the clock lagged.
int readyCountdownShown(double secondsLeft);

/// The slot of each member, in the room's order; none for one past the last slot. With `byCamp` the other
/// camp fills the slots from the first and the player's own camp from the middle, so that the player's
/// side is always the second half.
std::vector<std::optional<size_t>> readySlots(std::span<const Vey_MatchGroupMemberData> members,
                                              uint32_t playerID, size_t slots, bool byCamp);
