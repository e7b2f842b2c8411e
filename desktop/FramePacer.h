// Holds a loop to the game's frame rate in real time.
#pragma once

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/Window.h"

namespace desktop {

class FramePacer {
public:
    /// Waits out the frame and returns its length in seconds. A stall counts as one slow frame. With a
    /// window, its input is handled while the frame is waited out.
    float waitForNextFrame(Window* window = nullptr) {
        if (window) {
            window->handleInputUntil(last_ + shortestFrame);
        } else {
            std::this_thread::sleep_until(last_ + shortestFrame);
        }
        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> length = now - last_;
        last_ = now;
        return std::min(length.count(), longestFrameSeconds);
    }

private:
    using Clock = std::chrono::steady_clock;

    // A little under a sixtieth of a second, so that a display's own beat can set the pace.
    static constexpr std::chrono::microseconds shortestFrame{16'400};
    static constexpr float longestFrameSeconds = 0.25f;

    Clock::time_point last_ = Clock::now();
};

}  // namespace desktop
