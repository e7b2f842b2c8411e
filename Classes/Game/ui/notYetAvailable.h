// Stands where the game would open a class that the library does not have yet.
#pragma once

#include <string_view>

/// Logs the class and tells the player "该功能暂未开放".
void notYetAvailable(std::string_view className);

namespace quietly {
/// Only logs: for a class that would just be told something.
void notYetAvailable(std::string_view className);
}  // namespace quietly
