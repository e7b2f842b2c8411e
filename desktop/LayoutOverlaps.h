// Texts and buttons that a layout draws over each other, which its rows and columns cannot tell: a floated
// or placed element, a stack, or a nudge lies where something else already is.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace desktop {

/// A line for each pair of shown texts or buttons under the root whose drawn rectangles cross, neither
/// inside the other. A text counts as wide as its words, within its box; a button as its rectangle.
std::vector<std::string> findOverlaps(const engine::Node& root);

}  // namespace desktop
