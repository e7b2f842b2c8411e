// Turns a layout file into built-in elements with final attributes: no components, styles,
// repetitions, colour names or includes are left.
#pragma once

#include "engine/layout/Definitions.h"

namespace engine::layout {

Element expandFile(const std::string& path, const Definitions& theme);

}  // namespace engine::layout
