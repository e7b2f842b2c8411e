// Lets a host see each request as the game sends it, in the code that sends it: the crawl tells by it
// what a tap sent from what the game's own clocks did meanwhile.
#pragma once

#include <functional>

#include "Common/net/Wire.h"

using RequestObserver = std::function<void(MessageId id)>;

/// Returns the observer it replaces. It outlives socket clients.
RequestObserver setRequestObserver(RequestObserver observer);
