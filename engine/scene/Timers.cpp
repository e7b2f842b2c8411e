/*
 * Each timer is shared with the scheduler, which counts its time and calls it. Clearing the
 * callback ends a timer; the scheduler drops it at the end of a tick, the set when it next adds
 * one. Lookups skip ended timers, so their names are free at once.
 */
#include "engine/scene/Timers.h"

#include <utility>

#include "engine/scene/Scheduler.h"

namespace engine {

Timers::Timers() = default;

Timers::~Timers() {
    cancelAll();
}

void Timers::everyFrame(std::string_view name, TimerCallback callback) {
    every(name, 0, std::move(callback));
}

void Timers::every(std::string_view name, float seconds, TimerCallback callback) {
    Timer* timer = find(name);
    if (!timer) timer = add(name);
    // With 0.4 seconds gathered, a change from 1 second to 0.5 brings the next call after 0.1.
    timer->interval = seconds;
    timer->repeats = true;
    timer->keepsFramesComing = true;
    timer->callback = std::make_shared<TimerCallback>(std::move(callback));
}

void Timers::once(std::string_view name, float seconds, TimerCallback callback) {
    cancel(name);
    Timer* timer = add(name);
    timer->interval = seconds;
    timer->callback = std::make_shared<TimerCallback>(std::move(callback));
}

void Timers::cancel(std::string_view name) {
    if (Timer* timer = find(name)) timer->callback.reset();
}

void Timers::cancelAll() {
    // The set is emptied first, as destroying a callback may run code that comes back to it.
    for (const auto& timer : std::exchange(timers_, {})) timer->callback.reset();
}

bool Timers::isScheduled(std::string_view name) const {
    return find(name) != nullptr;
}

void Timers::setPaused(bool paused) {
    // Kept for timers added later, which then start out paused.
    paused_ = paused;
    for (const auto& timer : timers_) timer->paused = paused;
}

void Timers::setKeepsFramesComing(std::string_view name, bool keeps) {
    if (Timer* timer = find(name)) timer->keepsFramesComing = keeps;
}

Timer* Timers::find(std::string_view name) const {
    for (const auto& timer : timers_) {
        if (timer->callback && timer->name == name) return timer.get();
    }
    return nullptr;
}

Timer* Timers::add(std::string_view name) {
    auto timer = std::make_shared<Timer>(Timer{.name = std::string(name), .paused = paused_, .owner = this});
    // Done before the push: the new timer has no callback yet and would be erased too.
    std::erase_if(timers_, [](const auto& old) { return !old->callback; });
    timers_.push_back(timer);
    scheduler().add(timer);
    return timer.get();
}

}  // namespace engine
