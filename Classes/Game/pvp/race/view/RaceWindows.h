// What the race's entrance asks of its windows without knowing each.
#pragma once

#include "Common/Engine.h"

/// The windows whose close button goes back to the sign-up or main window through the entrance.
bool returnsToRace(const Node& sender);
