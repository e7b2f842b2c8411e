// Plays a journey file from its first line to its last.
#pragma once

#include "desktop/journey/Journey.h"

namespace desktop {

/// After a failure: prints what is on the screen and the end of the log, and takes the shot "failure".
void reportScreen(Journey& journey);

/// Plays `options.script`. On failure prints the line, the reason and what is on the screen.
bool playJourney(const Options& options, std::unique_ptr<Window> window);

}  // namespace desktop
