// What a player sees left blank on the screen: a caption whose text was taken away with nothing in its place,
// and a list with nothing in it that no line explains.
#pragma once

#include <string>
#include <vector>

namespace desktop {

/// Each as "blank label: WINDOW NODE" or "empty box: WINDOW NODE", the node by its name in the layout, or by
/// the text it was made with; in drawing order, each once.
std::vector<std::string> blanksOnScreen();

}  // namespace desktop
