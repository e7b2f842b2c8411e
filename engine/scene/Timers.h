// A set of named timers that ends with its owner. Every node has one; a manager keeps one as a member.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct Timer;

/// A timer's callback. It may take the seconds since its last call, or nothing.
class TimerCallback {
public:
    template <std::invocable<float> F>
    TimerCallback(F function) : function_(std::move(function)) {}
    template <std::invocable<> F>
        requires(!std::invocable<F, float>)
    TimerCallback(F function) : function_([function = std::move(function)](float) mutable { function(); }) {}

    void operator()(float seconds) const { function_(seconds); }

private:
    std::function<void(float)> function_;
};

/// Timers run on the render thread in scaled time. Scheduling a name again does not double its timer.
/// A callback may cancel any timer, its own included, or destroy the set.
class Timers {
public:
    Timers();
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    void everyFrame(std::string_view name, TimerCallback callback);
    /// A timer that already runs keeps the time it has gathered.
    void every(std::string_view name, float seconds, TimerCallback callback);
    /// A timer that already runs starts over.
    void once(std::string_view name, float seconds, TimerCallback callback);

    void cancel(std::string_view name);
    void cancelAll();
    bool isScheduled(std::string_view name) const;

    void setPaused(bool paused);
    /// Whether the timer of every frame of that name keeps the frames coming while it runs, or for now is
    /// a watch (see engine::watch).
    void setKeepsFramesComing(std::string_view name, bool keeps);

private:
    Timer* find(std::string_view name) const;
    Timer* add(std::string_view name);

    std::vector<std::shared_ptr<Timer>> timers_;
    bool paused_ = false;
};

}  // namespace engine
