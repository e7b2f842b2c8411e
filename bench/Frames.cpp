/*
 * Switches real drawing on for a while, runs frames by hand and keeps the best time of each.
 * FrameTimes collects its runs through runFrame, which reads the thread's clock on both sides of
 * the director's frame.
 */
#include "bench/Frames.h"

#include <GLES2/gl2.h>

#include <ctime>

#include "desktop/headless/Screenshot.h"
#include "desktop/journey/Steps.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace bench {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

Drawing::Drawing() : surface_(engine::director().getSurfaceSize()) {
    engine::director().setSurfaceSize({surface_.width / 4, surface_.height / 4});
    desktop::drawOffscreen();
}

Drawing::~Drawing() {
    engine::renderer().setDrawing(false);
    engine::director().setSurfaceSize(surface_);
}

double runFrame() {
    const double start = threadSeconds();
    engine::director().runFrame(desktop::VirtualClock::frameSeconds);
    // Taken before the flush, so the handing over is not counted.
    const double time = threadSeconds() - start;
    glFlush();
    return time;
}

void FrameTimes::run(size_t frames) {
    std::vector<double> times(frames);
    for (double& time : times) time = runFrame();
    add(times);
}

void FrameTimes::add(const std::vector<double>& times) {
    // The first run is copied whole, as an empty list would cut every later run to nothing. Runs
    // of 3, 1, 5 and then 2, 4 leave 2, 1.
    if (!std::exchange(started_, true)) best_ = times;
    best_.resize(std::min(best_.size(), times.size()));
    std::ranges::transform(best_, times, best_.begin(), std::ranges::min);
}

double FrameTimes::slowestOverMedian() const {
    if (best_.empty()) return 0;
    std::vector<double> sorted = best_;
    std::ranges::sort(sorted);
    return sorted.back() / sorted[sorted.size() / 2];
}

}  // namespace bench
