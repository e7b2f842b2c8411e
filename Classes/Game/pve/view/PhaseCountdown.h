// The time until an event opens or changes its phase, at which moment the server must be asked again.
#pragma once

#include "Game/ui/view/Countdown.h"

/// A server whose clock lags still answers with the time that has just passed. It is then asked a few more
/// times, ever more slowly, and left in peace after that.
class PhaseCountdown {
public:
    /// The player is made to wait only for the first request.
    enum class Attempt { first, repeated };
    using Ask = std::function<void(Attempt)>;

    /// The owner holds this as a member.
    explicit PhaseCountdown(Node& owner) : owner_(owner), countdown_(owner) {}

    /// Without `ask` it only counts.
    void start(int64_t endTime, Label& label, const Ask& ask = {});
    void stop();

private:
    Node& owner_;
    Countdown countdown_;
    int repeats_ = 0;
};
