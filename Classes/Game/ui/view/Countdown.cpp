#include "Game/ui/view/Countdown.h"

#include <limits>

#include "Common/net/SocketClient.h"
#include "engine/scene/NextFrame.h"

namespace {

int64_t serverTime() {
    return SocketClient::getInstance()->getServerTime();
}

}  // namespace

Countdown::Countdown(Node& owner)
    : owner_(&owner), timer_(fmt::format("countdown {}", static_cast<void*>(this))) {}

Countdown::~Countdown() {
    stop();
}

void Countdown::start(int64_t endTime, OnSecond onSecond, OnZero onZero) {
    // A redraw in the very frame in which the count runs out must not lose its end.
    const bool owesZero = isRunning() && endTime == endTime_;
    endTime_ = endTime;
    onSecond_ = onSecond;
    onZero_ = std::move(onZero);
    shown_ = secondsLeft();
    if (shown_ == 0 && !owesZero) {
        stop();
    } else if (owner_) {
        // The server clock brings the frame in which each of its seconds begins.
        engine::watch(owner_->timers(), timer_, [this] { update(); });
    }
    if (onSecond) onSecond(shown_);
}

void Countdown::startIn(int64_t seconds, OnSecond onSecond, OnZero onZero) {
    start(serverTime() + seconds, std::move(onSecond), std::move(onZero));
}

void Countdown::stop() {
    if (owner_) owner_->timers().cancel(timer_);
}

bool Countdown::isRunning() const {
    return owner_ && owner_->timers().isScheduled(timer_);
}

int Countdown::secondsLeft() const {
    return static_cast<int>(std::clamp<int64_t>(endTime_ - serverTime(), 0, std::numeric_limits<int>::max()));
}

// The callbacks are copied, since either may start another count.
void Countdown::update() {
    const int left = secondsLeft();
    const bool changed = std::exchange(shown_, left) != left;
    const OnZero onZero = left == 0 ? onZero_ : nullptr;
    if (left == 0) stop();
    if (changed && onSecond_) OnSecond{onSecond_}(left);
    if (onZero) onZero();
}
