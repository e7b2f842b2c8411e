#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace engine {
namespace {

bool isWaiting(const Timer& timer) {
    return timer.callback && !timer.paused;
}

/// Names the timer being called for as long as it lasts, whatever the callback throws; one called from
/// inside another's callback (a frame run there) names itself until it returns. The timer outlives its call:
/// the scheduler holds it until the end of the tick.
class Calling {
public:
    Calling(const Timer*& calling, const Timer& timer)
        : calling_(calling), outer_(std::exchange(calling, &timer)) {}
    ~Calling() { calling_ = outer_; }
    Calling(const Calling&) = delete;
    Calling& operator=(const Calling&) = delete;

private:
    const Timer*& calling_;
    const Timer* outer_;
};

/// Answers whether it called the timer.
bool advance(Timer& timer, float seconds) {
    if (!isWaiting(timer)) return false;
    timer.gathered += seconds;
    timer.sinceCall += seconds;
    if (!hasElapsed(timer.gathered, timer.interval)) return false;

    // The remainder carries over, so that a countdown does not drift; laps lost in a long frame do not.
    const double surplus = timer.gathered - timer.interval;
    timer.gathered = timer.interval > 0 ? std::fmod(surplus, timer.interval) : 0;
    const auto callback = timer.repeats ? timer.callback : std::move(timer.callback);
    (*callback)(static_cast<float>(std::exchange(timer.sinceCall, 0)));
    return true;
}

}  // namespace

void Scheduler::tick(float seconds) {
    ++tick_;
    called_ = false;
    // By index: callbacks add timers.
    for (size_t i = 0, count = timers_.size(); i < count; ++i) {
        // Read before the call, which may end the timer.
        const bool watches = timers_[i]->interval <= 0 && !timers_[i]->keepsFramesComing;
        if (Calling calling(calling_, *timers_[i]); advance(*timers_[i], seconds) && !watches) called_ = true;
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->callback; });
}

std::optional<double> Scheduler::secondsToNextTimer() const {
    std::optional<double> soonest;
    for (const auto& timer : timers_) {
        if (!isWaiting(*timer)) continue;
        if (timer->interval <= 0 && !timer->keepsFramesComing) continue;
        const double left = std::max(0.0, timer->interval - timer->gathered);
        if (!soonest || left < *soonest) soonest = left;
    }
    return soonest;
}

Timer* Scheduler::find(const Timers& owner, std::string_view name) const {
    // From the newest, which is the one asked for as it is scheduled.
    for (const auto& timer : std::views::reverse(timers_)) {
        if (timer->owner == &owner && timer->callback && timer->name == name) return timer.get();
    }
    return nullptr;
}

Scheduler& scheduler() {
    // Never destroyed: objects that go at process exit may still schedule.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

}  // namespace engine
