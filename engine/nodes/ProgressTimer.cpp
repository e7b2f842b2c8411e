/*
 * Shows a share of a sprite, either as a straight stretch of it or as a sector swept around a
 * midpoint. The sprite is held but not added as a child: draw takes its frame, size and blend, and
 * multiplies its colour and opacity with the node's own. Both shapes are worked out in fractions
 * of the sprite's size, with y upwards. Each draw also notes how the sprite looked, and a timer
 * compares that with its present look to mark the node changed.
 */
#include "engine/nodes/ProgressTimer.h"

#include <numbers>

#include "engine/scene/NextFrame.h"

namespace engine {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;
constexpr std::array<Point, 4> cornersClockwise{{{1, 1}, {1, 0}, {0, 0}, {0, 1}}};

/// Clockwise from twelve o'clock.
float bearing(Point direction) {
    // The arguments are swapped, so that up is 0 and right a quarter turn; left comes out as minus
    // a quarter and is moved to three quarters.
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + fullTurn : angle;
}

/// Where a ray from a point inside the unit square leaves it.
Point edgePoint(Point from, float bearing) {
    const Point direction{std::sin(bearing), std::cos(bearing)};
    const auto reach = [](float start, float step) {
        return step == 0 ? INFINITY : ((step > 0 ? 1 : 0) - start) / step;
    };
    return from + direction * std::min(reach(from.x, direction.x), reach(from.y, direction.y));
}

/// Both ends of a stretch that is centred on `middle` as far as 0 to 1 allows.
std::pair<float, float> stretchAround(float middle, float length) {
    // A middle of 0.9 and a length of 0.4 would give 0.7 to 1.1, so the stretch moves back to 0.6
    // to 1. With a middle of 0 it grows from the low end.
    const float begin = std::max(0.f, std::min(middle - length / 2, 1 - length));
    return {begin, begin + length};
}

}  // namespace

ProgressTimer::ProgressTimer(Ref<Sprite> sprite) {
    setAnchor({0.5f, 0.5f});
    setSprite(std::move(sprite));
}

void ProgressTimer::setSprite(Ref<Sprite> sprite) {
    sprite_ = std::move(sprite);
    if (sprite_) setContentSize(sprite_->getContentSize());
    markChanged();
}

void ProgressTimer::setPercentage(float percentage) {
    // Not a number fails the comparison too and becomes 0.
    const float kept = percentage > 0 ? std::min(percentage, 100.f) : 0;
    if (std::exchange(percentage_, kept) != kept) markChanged();
}

void ProgressTimer::setType(Type type) {
    type_ = type;
    // This replaces a midpoint set earlier, so a midpoint of one's own has to be set after the
    // type.
    midpoint_ = {type == Type::bar ? 0 : 0.5f, 0.5f};
    markChanged();
}

void ProgressTimer::setMidpoint(Point midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.f, 1.f), std::clamp(midpoint.y, 0.f, 1.f)};
    markChanged();
}

void ProgressTimer::setChangeRate(Point rate) {
    changeRate_ = rate;
    markChanged();
}

void ProgressTimer::setReversed(bool reversed) {
    reversed_ = reversed;
    markChanged();
}

ProgressTimer::SpriteLook ProgressTimer::lookOf(const Sprite& sprite) {
    return {sprite.getFrame(), sprite.getContentSize(), sprite.getColor(),  sprite.getOpacity(),
            sprite.getBlend(), sprite.isFlippedX(),     sprite.isFlippedY()};
}

void ProgressTimer::followSprite() {
    // Noted on every draw, even when the timer already runs, or one change would mark the node
    // again on each later frame.
    drawnLook_ = lookOf(*sprite_);
    constexpr std::string_view followTimer = "followSprite";
    if (timers().isScheduled(followTimer)) return;
    // A change to the sprite is made by something that brings frames of its own.
    watch(timers(), followTimer, [this] {
        if (sprite_ && lookOf(*sprite_) != drawnLook_) markChanged();
    });
}

void ProgressTimer::draw(Renderer& renderer, const Transform& world) {
    // Comes before the return below, so that a sprite still without a frame is watched too.
    if (sprite_) followSprite();
    if (!sprite_ || !sprite_->getFrame() || percentage_ == 0) return;
    const auto mix = [](uint8_t a, uint8_t b) { return uint8_t(a * b / 255); };
    const Color own = getColor();
    const Color base = sprite_->getColor();
    const Paint paint{{mix(own.r, base.r), mix(own.g, base.g), mix(own.b, base.b)},
                      mix(getOpacity(), sprite_->getOpacity()),
                      sprite_->getBlend()};
    if (type_ == Type::bar) {
        drawBar(renderer, world, paint);
    } else {
        drawSweep(renderer, world, paint);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const Transform& world, Paint paint) const {
    const float missing = 1 - percentage_ / 100;
    // At 25 percent, a rate of 1 leaves a length of 0.25 on its axis, and a rate of 0 the whole
    // length.
    const auto [left, right] = stretchAround(midpoint_.x, 1 - missing * changeRate_.x);
    const auto [bottom, top] = stretchAround(midpoint_.y, 1 - missing * changeRate_.y);
    sprite_->drawPart(renderer, world, {left, bottom}, {right, top}, paint);
}

void ProgressTimer::drawSweep(Renderer& renderer, const Transform& world, Paint paint) const {
    const SpriteFrame& frame = *sprite_->getFrame();
    const Size size = sprite_->getContentSize();
    const auto corner = [&](Point at) {
        return Corner{{at.x * size.width, at.y * size.height}, frame.texelAt(sprite_->flipped(at))};
    };
    const float swept = fullTurn * percentage_ / 100;
    const float begin = reversed_ ? fullTurn - swept : 0;
    const float end = begin + swept;

    Point previous = edgePoint(midpoint_, begin);
    const auto fanTo = [&](Point next) {
        renderer.drawTriangle(frame.getTexture(), world, {corner(midpoint_), corner(previous), corner(next)},
                              paint);
        previous = next;
    };
    // Each corner strictly within the sweep adds a triangle. From the centre, 30 percent ends at
    // 108 degrees: one triangle reaches the corner at 45, the last one the end. Reversed, the
    // sweep runs from 252 to 360 degrees and passes the corner at 315.
    for (Point passed : cornersClockwise) {
        const float angle = bearing(passed - midpoint_);
        if (angle > begin && angle < end) fanTo(passed);
    }
    fanTo(edgePoint(midpoint_, end));
}

}  // namespace engine
