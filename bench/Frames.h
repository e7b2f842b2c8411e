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

/// The CPU time that this thread has spent, in seconds.
double threadSeconds();

/// Runs one frame, then hands it to the driver as a device does when it shows it, and answers the seconds
/// of CPU time that this thread spent in the frame, the handing left out. Every frame figure is timed so:
/// a driver that is never handed a frame queues the drawing of many frames together, and the frame that
/// fills its queue, changes a texture that the queue still reads or paints a target (a cut-in's spotlight)
/// pays for all of them at once, a cost that no device's frame has.
double runFrame();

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
