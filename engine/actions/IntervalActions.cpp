/*
 * Makes the actions that change a node gradually. A factory only stores its parameters in a Plan.
 * When the action's turn comes, begin() runs the plan, which reads the node's current values and
 * returns an Update; update() then passes progress to it, with 1 as the goal. Running the action
 * again makes a fresh Update from wherever the node is by then.
 */
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/nodes/ProgressTimer.h"

namespace engine::actions {
namespace {

using Update = std::function<void(float progress)>;
/// Looks at the node when the action's turn comes, and says how to change it from there.
using Plan = std::function<Update(Node&)>;
using Opposite = std::function<Ref<IntervalAction>()>;

class Tween : public IntervalAction {
public:
    Tween(float seconds, Plan plan, Opposite opposite = {})
        : IntervalAction(seconds), plan_(std::move(plan)), opposite_(std::move(opposite)) {}

private:
    void begin() override { update_ = plan_(*getTarget()); }
    void update(float progress) override { update_(progress); }
    Ref<IntervalAction> opposite() const override { return opposite_ ? opposite_() : nullptr; }

    Plan plan_;
    // Called only on request. Built up front, opposites would recurse without end, since fadeIn
    // makes fadeOut and fadeOut makes fadeIn.
    Opposite opposite_;
    Update update_;
};

uint8_t mixChannel(int from, int to, float progress) {
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), progress);
    // Clamped because progress may pass 1 and tintBy may aim outside the range: from 200 to 300,
    // progress 0.5 gives 250 and progress 1 gives 255.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

Update idling() {
    return [](float) {};
}

Update moving(Node& node, Point to) {
    // Each position is computed from the captured start, so rounding errors do not add up, but
    // whatever else moves the node meanwhile is overwritten. std::lerp returns exactly `to` at
    // progress 1. The node is held by reference and must outlive the update.
    return [&node, from = node.getPosition(), to](float progress) {
        node.setPosition({std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)});
    };
}

Update scaling(Node& node, float toX, float toY) {
    return [&node, fromX = node.getScaleX(), fromY = node.getScaleY(), toX, toY](float progress) {
        node.setScale(std::lerp(fromX, toX, progress), std::lerp(fromY, toY, progress));
    };
}

Update rotating(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

Update fading(Node& node, int from, int to) {
    return [&node, from, to](float progress) { node.setOpacity(mixChannel(from, to, progress)); };
}

Update tinting(Node& node, int red, int green, int blue) {
    return [&node, from = node.getColor(), red, green, blue](float progress) {
        node.setColor({mixChannel(from.r, red, progress), mixChannel(from.g, green, progress),
                       mixChannel(from.b, blue, progress)});
    };
}

Update progressing(Node& node, std::optional<float> start, float to) {
    auto* timer = dynamic_cast<ProgressTimer*>(&node);
    // On any other kind of node the action still runs its time but changes nothing.
    if (!verify(timer, "a progress action needs a ProgressTimer")) return idling();
    return [timer, from = start.value_or(timer->getPercentage()), to](float progress) {
        timer->setPercentage(std::lerp(from, to, progress));
    };
}

Ref<IntervalAction> curved(Ref<IntervalAction> action, IntervalAction::Curve curve) {
    // Changes the given action itself and returns it, so other holders of it get the curve too.
    action->setCurve(std::move(curve));
    return action;
}

}  // namespace

Ref<IntervalAction> delay(float seconds) {
    return make<Tween>(seconds, [](Node&) { return idling(); }, [=] { return delay(seconds); });
}

Ref<IntervalAction> moveTo(float seconds, Point position) {
    // Has no opposite, because the start is unknown until the plan runs.
    return make<Tween>(seconds, [=](Node& node) { return moving(node, position); });
}

Ref<IntervalAction> moveBy(float seconds, Point offset) {
    // The goal is worked out when the turn comes, so a repeated action moves the node on by
    // `offset` each lap.
    return make<Tween>(
        seconds, [=](Node& node) { return moving(node, node.getPosition() + offset); },
        [=] { return moveBy(seconds, -offset); });
}

Ref<IntervalAction> scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Ref<IntervalAction> scaleTo(float seconds, float x, float y) {
    return make<Tween>(seconds, [=](Node& node) { return scaling(node, x, y); });
}

Ref<IntervalAction> scaleBy(float seconds, float factor) {
    // A factor of 4 is undone by 0.25; a factor of 0 has no inverse and so no opposite.
    return make<Tween>(
        seconds,
        [=](Node& node) { return scaling(node, node.getScaleX() * factor, node.getScaleY() * factor); },
        [=] { return factor != 0 ? scaleBy(seconds, 1 / factor) : nullptr; });
}

Ref<IntervalAction> rotateTo(float seconds, float degrees) {
    return make<Tween>(seconds, [=](Node& node) {
        // Shifts the start by whole turns to within 180 degrees of the goal. From 350 to 10, the
        // remainder of 340 is -20, so the node turns from -10 to 10 instead of 340 degrees back.
        // The end is still exactly `degrees`.
        return rotating(node, degrees + std::remainder(node.getRotation() - degrees, 360.f), degrees);
    });
}

Ref<IntervalAction> rotateBy(float seconds, float degrees) {
    // Not wrapped, so 720 makes two full turns.
    return make<Tween>(
        seconds, [=](Node& node) { return rotating(node, node.getRotation(), node.getRotation() + degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

Ref<IntervalAction> fadeIn(float seconds) {
    return make<Tween>(
        seconds, [](Node& node) { return fading(node, 0, 255); }, [=] { return fadeOut(seconds); });
}

Ref<IntervalAction> fadeOut(float seconds) {
    return make<Tween>(
        seconds, [](Node& node) { return fading(node, 255, 0); }, [=] { return fadeIn(seconds); });
}

Ref<IntervalAction> tintTo(float seconds, Color color) {
    return make<Tween>(seconds, [=](Node& node) { return tinting(node, color.r, color.g, color.b); });
}

Ref<IntervalAction> tintBy(float seconds, int red, int green, int blue) {
    return make<Tween>(
        seconds,
        [=](Node& node) {
            const Color from = node.getColor();
            return tinting(node, from.r + red, from.g + green, from.b + blue);
        },
        [=] { return tintBy(seconds, -red, -green, -blue); });
}

Ref<IntervalAction> progressTo(float seconds, float percent) {
    return make<Tween>(seconds, [=](Node& node) { return progressing(node, {}, percent); });
}

Ref<IntervalAction> progressFromTo(float seconds, float from, float to) {
    return make<Tween>(
        seconds, [=](Node& node) { return progressing(node, from, to); },
        [=] { return progressFromTo(seconds, to, from); });
}

Ref<IntervalAction> easeIn(Ref<IntervalAction> action, float rate) {
    return curved(std::move(action), [rate](float share) { return std::pow(share, rate); });
}

Ref<IntervalAction> easeOut(Ref<IntervalAction> action, float rate) {
    return curved(std::move(action), [rate](float share) { return 1 - std::pow(1 - share, rate); });
}

Ref<IntervalAction> easeInOut(Ref<IntervalAction> action, float rate) {
    return curved(std::move(action), [rate](float share) {
        // The two halves mirror each other and meet at 0.5. With a rate of 2, a share of 0.25
        // gives 0.125 and 0.75 gives 0.875.
        return share < 0.5f ? std::pow(2 * share, rate) / 2 : 1 - std::pow(2 - 2 * share, rate) / 2;
    });
}

Ref<IntervalAction> easeBackOut(Ref<IntervalAction> action) {
    return curved(std::move(action), [](float share) {
        constexpr float pull = 1.7f;  // Overshoots by a tenth of the way.
        const float rest = 1 - share;
        // Gives 0 at share 0 and 1 at share 1. It passes 1 once rest falls below 1.7 / 2.7, about
        // 0.63; at share 0.5 it is 1.0875.
        return 1 - rest * rest * ((pull + 1) * rest - pull);
    });
}

}  // namespace engine::actions
