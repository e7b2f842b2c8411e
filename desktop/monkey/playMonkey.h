// Lets the monkey loose on the game.
#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Takes `options.monkeySteps` steps, without a window, and prints each. False on the first logged error,
/// blocked screen or object left alive.
bool playMonkey(const Options& options);

}  // namespace desktop
