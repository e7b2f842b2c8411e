// Plays a journey file from its first line to its last.
#pragma once

#include "desktop/Options.h"
#include "desktop/Window.h"

namespace desktop {

/// Plays `options.script`. On failure prints the line, the reason and what is on the screen.
bool playJourney(const Options& options, std::unique_ptr<Window> window);

}  // namespace desktop
