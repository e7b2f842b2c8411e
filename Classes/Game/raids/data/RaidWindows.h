// The windows that the raids' managers open unasked. None opens unless the main scene runs.
#pragma once

#include "Game/raids/data/RaidRecords.h"

bool canShowRaidWindows();

/// Where the player signs up for the raid's next war.
void showSignUpWindow(RaidKind raid);

/// The raid's map, in the main scene's sub-layer slot, when the player is at war in it.
void showRaidMap(RaidKind raid);

/// The cartoon at the start of a war.
void showRaidOpening(RaidKind raid);

/// The dialog of the raid's match room. Open it only through this, so that the next room finds and closes it.
void showReadyDialog(RaidKind raid);
void closeReadyDialog(RaidKind raid);
