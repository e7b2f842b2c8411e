/*
 * Advances actions by slices of time, each returning the seconds it did not need, so that none are
 * lost between steps.
 */
#include "engine/actions/Action.h"

#include "engine/scene/Scheduler.h"

namespace engine {

// Both fields are set before `onStart`, which may already read them, as Speed does.
void Action::start(Node* target, const Action* outer) {
    target_ = target;
    outer_ = outer;
    onStart();
}

void IntervalAction::onStart() {
    elapsed_ = 0;
    done_ = false;
    begin();
}

float IntervalAction::advance(float seconds) {
    elapsed_ += seconds;
    done_ = hasElapsed(elapsed_, duration_);
    if (done_) {
        const auto left = static_cast<float>(elapsed_ - duration_);
        update(1);
        // At 0.9 of 1 second, a slice of 0.3 leaves 0.2.
        return std::clamp(left, 0.f, seconds);
    }
    const auto share = static_cast<float>(elapsed_ / duration_);
    update(curve_ ? curve_(share) : share);
    return 0;
}

Ref<Action> IntervalAction::reversed() const {
    const Ref<IntervalAction> action = opposite();
    // Mirrors the curve in time and way: squaring gives 0.4375 at 0.25.
    if (action && curve_) action->setCurve([curve = curve_](float share) { return 1 - curve(1 - share); });
    return action;
}

Ref<Action> Speed::reversed() const {
    const Ref<Action> inner = inner_->reversed();
    return inner ? make<Speed>(inner, factor_) : nullptr;
}

float Speed::advance(float seconds) {
    const float factor = factor_;
    // At factor 2, an inner rest of 0.5 is 0.25 outside.
    return factor > 0 ? inner_->advance(seconds * factor) / factor : 0;
}

}  // namespace engine
