// The ready-made actions:
//     node->runAction(sequence(delay(0.2f), easeOut(moveTo(0.3f, goal)), call([this] { arrive(); })));
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine::actions {

// Over time. A "to" action starts from where the node is when its turn comes and lands exactly.

Ref<IntervalAction> delay(float seconds);
Ref<IntervalAction> moveTo(float seconds, Point position);
Ref<IntervalAction> moveBy(float seconds, Point offset);
Ref<IntervalAction> scaleTo(float seconds, float scale);
Ref<IntervalAction> scaleTo(float seconds, float x, float y);
Ref<IntervalAction> scaleBy(float seconds, float factor);
/// Degrees, clockwise. rotateTo takes the shorter way round.
Ref<IntervalAction> rotateTo(float seconds, float degrees);
Ref<IntervalAction> rotateBy(float seconds, float degrees);
/// From transparent to opaque and the other way, whatever the node's opacity was.
Ref<IntervalAction> fadeIn(float seconds);
Ref<IntervalAction> fadeOut(float seconds);
Ref<IntervalAction> tintTo(float seconds, Color color);
Ref<IntervalAction> tintBy(float seconds, int red, int green, int blue);
/// For a ProgressTimer, in percent.
Ref<IntervalAction> progressTo(float seconds, float percent);
Ref<IntervalAction> progressFromTo(float seconds, float from, float to);

// Easing. `rate` is the power of the curve.

Ref<IntervalAction> easeIn(Ref<IntervalAction> action, float rate = 2);
Ref<IntervalAction> easeOut(Ref<IntervalAction> action, float rate = 2);
Ref<IntervalAction> easeInOut(Ref<IntervalAction> action, float rate = 2);
/// Overshoots the goal a little and comes back.
Ref<IntervalAction> easeBackOut(Ref<IntervalAction> action);

// At once, though never inside runAction.

Ref<Action> call(std::function<void()> function);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> place(Point position);
Ref<Action> removeSelf();

// Made of other actions.

/// One after the other. When a step stops the sequence or removes the node, the instant steps straight
/// after it still run, and nothing else does.
Ref<Action> sequence(std::vector<Ref<Action>> steps);
template <std::convertible_to<Ref<Action>>... Steps>
Ref<Action> sequence(Steps... steps) {
    return sequence(std::vector<Ref<Action>>{std::move(steps)...});
}

/// Side by side, until the longest is done.
Ref<Action> spawn(std::vector<Ref<Action>> parts);
template <std::convertible_to<Ref<Action>>... Parts>
Ref<Action> spawn(Parts... parts) {
    return spawn(std::vector<Ref<Action>>{std::move(parts)...});
}

Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> forever(Ref<Action> action);
Ref<Speed> speed(Ref<Action> action, float factor);
/// The opposite of a "by" action, a fade in or out, show, hide, or anything made of them and of delays
/// and calls.
Ref<Action> reverse(const Ref<Action>& action);
/// Gives the action a tag to find or stop it by.
Ref<Action> tagged(int tag, Ref<Action> action);

}  // namespace engine::actions
