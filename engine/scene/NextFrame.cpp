/*
 * Sets up two per-frame timers: one that watches without itself keeping frames coming, and an
 * empty one that exists to do so.
 */
#include "engine/scene/NextFrame.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void watch(Timers& timers, std::string_view name, TimerCallback callback) {
    timers.everyFrame(name, std::move(callback));
    if (Timer* timer = scheduler().find(timers, name)) timer->keepsFramesComing = false;
}

void keepFramesComing(Node& node) {
    node.timers().everyFrame("keepFramesComing", [] {});
}

}  // namespace engine
