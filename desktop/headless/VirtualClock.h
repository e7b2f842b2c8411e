// While it exists, the wall clock moves only with the frames, and the time zone and random numbers
// are the same in every run.
#pragma once

#include <atomic>
#include <cstdint>

namespace desktop {

class VirtualClock {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float frameSeconds = 1.f / framesPerSecond;
    /// Wednesday 12 June 2024, noon in the zone below.
    static constexpr int64_t startTime = 1718164800;
    static constexpr int zoneSecondsEast = 8 * 3600;

    /// How many frames it takes for that much time to pass.
    static int framesIn(float seconds);

    VirtualClock();
    ~VirtualClock();

    void advanceFrame() { ++frames_; }
    /// The frames run since it began, each a frame's time.
    int64_t frames() const { return frames_; }
    /// Moves the wall clock alone, as when the device sleeps.
    void skip(int64_t seconds) { frames_ += seconds * framesPerSecond; }

private:
    std::atomic<int64_t> frames_ = 0;
};

}  // namespace desktop
