// The steps that a journey can take.
#pragma once

#include "desktop/journey/Journey.h"

namespace desktop {

/// Runs the step that the line starts with.
void runStep(Journey& journey, Line line);

}  // namespace desktop
