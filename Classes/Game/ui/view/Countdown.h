// Counts down to a moment of the server's clock. A window keeps one as a member:
//
//     Countdown countdown_{*this};
//     countdown_.start(endTime, [this](int left) { showTimeLeft(left); }, [this] { dirty(); });
#pragma once

#include <string>

#include "Common/Engine.h"
#include "engine/scene/Node.h"

/// It runs on its owner's timers: it is silent while the owner is off the screen, and catches up when
/// the owner returns.
class Countdown {
public:
    using OnSecond = std::function<void(int secondsLeft)>;
    using OnZero = std::function<void()>;

    explicit Countdown(Node& owner);
    Countdown(const Countdown&) = delete;
    Countdown& operator=(const Countdown&) = delete;
    ~Countdown();

    /// Replaces the running count. `onSecond` is called at once and whenever the seconds left change,
    /// last with 0, and then `onZero`. An end that has already passed gives only `onSecond(0)`, so a
    /// redraw that `onZero` causes may start the same count again without looping.
    void start(int64_t endTime, OnSecond onSecond, OnZero onZero = {});
    /// The same, for an end that many seconds from now.
    void startIn(int64_t seconds, OnSecond onSecond, OnZero onZero = {});
    void stop();

    bool isRunning() const;
    /// Never negative.
    int secondsLeft() const;

private:
    void update();

    Weak<Node> owner_;
    std::string timer_;
    OnSecond onSecond_;
    OnZero onZero_;
    int64_t endTime_ = 0;
    int shown_ = 0;
};

/// Whether a count that comes back one at a time has a recovery to count down to: only below its cap, and
/// with a time from the server. A full count shows no clock, rather than one standing at zero.
constexpr bool recoveryRuns(int64_t count, int64_t cap, int64_t nextTime) {
    return count < cap && nextTime != 0;
}
