// The crawl: plays every control of every window that a player can reach from the home page, breadth
// first, as the sample veteran and as a new player past the guide, and writes down the game's map.
#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Writes windows.txt, controls.txt, findings.txt and map.dot into `options.crawl`. False when the game
/// could not be started.
bool playCrawl(const Options& options);

}  // namespace desktop
