// Runs every timer, in the order in which they were scheduled. Game code uses Timers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Timers.h"

namespace engine {

/// Forgives the rounding of summed frame times, so that thirty sixtieths are half a second.
inline bool hasElapsed(double elapsed, float seconds) {
    constexpr double tolerance = 1e-5;
    return elapsed + tolerance >= seconds;
}

struct Timer {
    std::string name;
    /// Null once the timer has ended. Shared, so that a callback survives being cancelled or replaced.
    std::shared_ptr<const TimerCallback> callback;
    float interval = 0;
    bool repeats = false;
    bool paused = false;
    /// For a timer of every frame: whether the frames must keep coming while it runs. A watch runs only in
    /// the frames that something else brings.
    bool keepsFramesComing = true;
    const Timers* owner = nullptr;
    double gathered = 0;
    double sinceCall = 0;
    /// Its place in the order of scheduling, from 1; see `Scheduler::scheduledSoFar`.
    uint64_t order = 0;
};

class Scheduler {
public:
    /// A timer added during a tick first runs in the next one.
    void add(std::shared_ptr<Timer> timer) {
        timer->order = ++scheduled_;
        timers_.push_back(std::move(timer));
    }
    void tick(float seconds);
    /// How many timers have been scheduled: a mark that tells those scheduled up to a moment from later ones.
    uint64_t scheduledSoFar() const { return scheduled_; }
    /// The timer being called, if one is: with its mark of scheduling, so that what a timer of the clock (one
    /// with an interval) scheduled before a moment does can be told from what happened since.
    const Timer* calling() const { return calling_; }
    /// Counts the ticks that have begun.
    uint64_t currentTick() const { return tick_; }
    /// In scaled seconds from the last tick, when the next timer is due: 0 while a timer of every frame
    /// runs that is no watch, none while only watches run.
    std::optional<double> secondsToNextTimer() const;
    /// Whether the last tick called a timer other than a watch.
    bool calledInLastTick() const { return called_; }
    /// The set's timer of that name that has not ended, or null.
    Timer* find(const Timers& owner, std::string_view name) const;

private:
    std::vector<std::shared_ptr<Timer>> timers_;
    uint64_t tick_ = 0;
    bool called_ = false;
    uint64_t scheduled_ = 0;
    const Timer* calling_ = nullptr;
};

Scheduler& scheduler();

}  // namespace engine
