/*
 * Counts frames and serves them to the engine as wall-clock time.
 */
#include "desktop/headless/VirtualClock.h"

#include <cmath>

#include "engine/core/Clock.h"

namespace desktop {

int VirtualClock::framesIn(float seconds) {
    constexpr float roundingError = 0.01f;
    // Rounds up, less a tolerance: 30.6 frames become 31, but 3.00001 stay 3.
    return static_cast<int>(std::ceil(seconds * framesPerSecond - roundingError));
}

VirtualClock::VirtualClock() {
    // Whole seconds: 59 frames add 0, 60 add 1.
    engine::setClock([this] { return startTime + frames_ / framesPerSecond; });
    engine::setTimeZone(zoneSecondsEast);
    engine::seedRandom(1);
}

VirtualClock::~VirtualClock() {
    engine::setClock({});
    engine::setTimeZone(std::nullopt);
}

}  // namespace desktop
