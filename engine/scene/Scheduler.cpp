#include "engine/scene/Scheduler.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

void advance(Timer& timer, float seconds) {
    if (!timer.callback || timer.paused) return;
    timer.gathered += seconds;
    timer.sinceCall += seconds;
    if (!hasElapsed(timer.gathered, timer.interval)) return;

    // The remainder carries over, so that a countdown does not drift; laps lost in a long frame do not.
    const double surplus = timer.gathered - timer.interval;
    timer.gathered = timer.interval > 0 ? std::fmod(surplus, timer.interval) : 0;
    const auto callback = timer.repeats ? timer.callback : std::move(timer.callback);
    (*callback)(static_cast<float>(std::exchange(timer.sinceCall, 0)));
}

}  // namespace

void Scheduler::tick(float seconds) {
    ++tick_;
    // By index: callbacks add timers.
    for (size_t i = 0, count = timers_.size(); i < count; ++i) advance(*timers_[i], seconds);
    std::erase_if(timers_, [](const auto& timer) { return !timer->callback; });
}

Scheduler& scheduler() {
    // Never destroyed: objects that go at process exit may still schedule.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

}  // namespace engine
