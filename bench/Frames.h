// Frames as a device draws them, timed by the render thread's own CPU time, so that the machine's other
// work does not count.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace bench {

/// Every frame is drawn, offscreen, while one of these stands. The surface is a quarter as wide and as
/// high, since the software driver's filling of pixels is not the game's work.
class Drawing {
public:
    Drawing();
    ~Drawing();
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

private:
    engine::Size surface_;
};

/// Runs one frame and answers the seconds of CPU time that this thread spent in it.
double runFrame();
/// The same, and then hands the frame to the driver as a device does when it shows it, outside the time.
/// A driver that is never handed a frame queues the drawing of every frame together, and the frame that
/// fills its queue, or changes a texture that the queue still reads, pays for all of them at once: over
/// one battle that frame stands out, where over several runs each frame's best hides it.
double runShownFrame();

/// The times of the same frames over several runs, each frame at its best run. A frame that is slow in
/// every run stays slow; a pause of one run does not count.
class FrameTimes {
public:
    /// Runs that many frames.
    void run(size_t frames);
    /// A run timed elsewhere. The runs are cut to the shortest.
    void add(const std::vector<double>& times);
    double slowestOverMedian() const;

private:
    std::vector<double> best_;
    bool started_ = false;
};

}  // namespace bench
