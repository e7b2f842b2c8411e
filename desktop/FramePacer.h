// Holds a loop to the game's frame rate in real time.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/Window.h"

namespace desktop {

class FramePacer {
public:
    /// Waits out the frame and returns its length in seconds: a display's beat at least, and with a window
    /// on until `dueSeconds` after the last frame began, unless input or a wake comes first. The window's
    /// input is handled while the frame is waited out. A stall beyond the wait counts as one slow frame.
    float waitForNextFrame(Window* window = nullptr, float dueSeconds = 0) {
        const Clock::time_point soonest = last_ + shortestFrame;
        const auto wait = std::max<Clock::duration>(
            shortestFrame, std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(
                               std::clamp(dueSeconds, 0.f, longestSleepSeconds))));
        if (window) {
            window->handleInputUntil(soonest, last_ + wait);
        } else {
            std::this_thread::sleep_until(soonest);
        }
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> length = now - last_;
        last_ = now;
        return std::min(length.count(), std::chrono::duration<float>(wait).count() + longestFrameSeconds);
    }

private:
    using Clock = std::chrono::steady_clock;

    // A little under a sixtieth of a second, so that a display's own beat can set the pace.
    static constexpr std::chrono::microseconds shortestFrame{16'400};
    static constexpr float longestFrameSeconds = 0.25f;
    /// So that an interrupt is seen within a second, though nothing of the game's is due.
    static constexpr float longestSleepSeconds = 1;

    Clock::time_point last_ = Clock::now();
};

}  // namespace desktop
