// What a player can tell of the screen, line by line, so that two games can be compared: each shown text
// and its colour, each picture, and whether each control can be tapped.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace desktop {

/// A count of the time, or what grows with it, is a moment later in another game; its digits do not count.
std::string withoutTime(std::string text);

/// Whether coloured boxes count: the crawl counts them, since a selection drawn as a box (the bag icons'
/// frame) is a change a player sees; two games compared by a journey leave them out.
enum class Boxes { leftOut, drawn };

/// Of the running scene, but for the nodes of the classes left out.
std::vector<std::string> whatIsDrawn(const std::set<std::string>& leftOut = {}, Boxes boxes = Boxes::leftOut);

/// The lines that only one of them has, a few of each.
std::string difference(const std::vector<std::string>& first, std::string_view firstName,
                       const std::vector<std::string>& second, std::string_view secondName);

}  // namespace desktop
