#include "engine/controls/ScrollView.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::string_view motionTimer = "scroll motion";
constexpr std::string_view velocityTimer = "scroll velocity";

constexpr float dragThreshold = 14;
constexpr float wheelStep = 80;
// Speeds are in points a second.
constexpr float restingSpeed = 30;
constexpr float topSpeed = 6000;
// The finger's speed is an average that halves the weight of what it was in every sixtieth of a second, so
// that a rest of a given time stills it on a slow device as on a fast one.
constexpr float speedHalfLife = 1.f / 60;
// Rates of exponential decay, per second.
constexpr float glideFriction = 3.5f;
constexpr float overscrollFriction = 30;
constexpr float springRate = 12;

/// One step of a glide along one axis; `inside` is the nearest position within the ends.
void glideAxis(float& position, float& speed, float inside, float seconds) {
    const float overshoot = position - inside;
    speed *= std::exp(-(overshoot == 0 ? glideFriction : overscrollFriction) * seconds);
    position = inside + overshoot * std::exp(-springRate * seconds) + speed * seconds;
}

}  // namespace

ScrollView::ScrollView(Size viewSize, ScrollDirection direction) : direction_(direction) {
    Node::setContentSize(viewSize);
    setClipsChildren(true);
    setContainer(make<Node>());
    container_->setContentSize(viewSize);
    setTouchEnabled(true);
}

bool ScrollView::isDrag(const Node& touched, const Touch& touch) {
    if ((touch.location - touch.start).length() < dragThreshold) return false;
    return touched.findAncestor<ScrollView>() != nullptr;
}

void ScrollView::setContainer(Ref<Node> container) {
    if (!container || container == container_) return;
    stopMoving();
    if (container_) removeChild(container_);
    container_ = std::move(container);
    container_->setAnchor({});
    container_->setPosition({});
    container_->removeFromParent(Cleanup::no);
    addChild(container_);
}

void ScrollView::setOffset(Point offset, float seconds) {
    if (!bounces_) offset = clampOffset(offset);
    if (seconds <= 0 || offset == getOffset()) {
        stopMoving();
        return moveTo(offset);
    }
    // A scroll callback that asks for its goal again on every step must not start the move over.
    if (motion_ == Motion::timed && timed_.to == offset) return;
    timed_ = {getOffset(), offset, seconds, 0};
    startMotion(Motion::timed);
}

Point ScrollView::minOffset() const {
    const Size view = getContentSize();
    const Size content = scrolledSize();
    return {std::min(0.f, view.width - content.width), view.height - content.height};
}

Point ScrollView::maxOffset() const {
    return {0, std::max(0.f, minOffset().y)};
}

Point ScrollView::clampOffset(Point offset) const {
    const Point low = minOffset();
    const Point high = maxOffset();
    if (direction_ != ScrollDirection::vertical) offset.x = std::clamp(offset.x, low.x, high.x);
    if (direction_ != ScrollDirection::horizontal) offset.y = std::clamp(offset.y, low.y, high.y);
    return offset;
}

void ScrollView::stopMoving() {
    motion_ = Motion::none;
    timers().cancel(motionTimer);
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!isHitBy(touch.location)) return false;
    if (finger_) return true;
    finger_ = touch.id;
    mayTap_ = true;
    scrollDistance_ = velocity_ = {};
    stopMoving();
    return true;
}

// A drag scrolls wherever it starts, but a tap belongs to the control under the finger.
bool ScrollView::onDescendantTouchBegan(const Touch& touch) {
    if (finger_ || !onTouchBegan(touch)) return false;
    mayTap_ = false;
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (finger_ != touch.id) return;
    const Point from = dragging_ ? touch.previous : touch.start;
    if (!dragging_ && !beginsDrag(touch)) return;
    scrollDistance_ = alongAxes(toLocal(touch.location) - toLocal(from));

    // The pull is where the content would be if it followed the finger past its ends as well.
    const Point end = clampOffset(getOffset());
    const Point pull = end + (getOffset() - end) * (1 / overscrollGive_) + scrollDistance_;
    const Point inside = clampOffset(pull);
    moveTo(bounces_ ? inside + (pull - inside) * overscrollGive_ : inside);
}

void ScrollView::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.id) return;
    const bool tapped = mayTap_ && !dragging_ && (touch.location - touch.start).length() < dragThreshold;
    letGo();
    if (tapped) onTapped(touch.location);
}

void ScrollView::onTouchCancelled(const Touch& touch) {
    if (finger_ == touch.id) letGo();
}

bool ScrollView::onWheel(Point location, float notches) {
    if (!isHitBy(location)) return false;
    if (finger_) return true;
    const float step = notches * wheelStep;
    const bool sideways = direction_ == ScrollDirection::horizontal;
    setOffset(clampOffset(getOffset() + (sideways ? Point{step, 0} : Point{0, -step})));
    return true;
}

// The rest of the touch will never arrive, so settle, on returning, as after a release at rest.
void ScrollView::onExit() {
    if (finger_) {
        velocity_ = scrollDistance_ = {};
        endDrag();
    }
    Layer::onExit();
}

// Of nested views only one follows a finger: the one along whose axis it sets out.
bool ScrollView::beginsDrag(const Touch& touch) {
    if ((touch.location - touch.start).length() < dragThreshold) return false;
    const Point travel = toLocal(touch.location) - toLocal(touch.start);
    const Point along = alongAxes(travel);
    if (along.length() < (travel - along).length()) return false;
    for (auto* outer = findAncestor<ScrollView>(); outer; outer = outer->findAncestor<ScrollView>()) {
        if (outer->dragging_) return false;
        outer->onTouchCancelled(touch);
    }
    dragging_ = true;
    stopMoving();
    trackVelocity();
    return true;
}

// Sampled by frame, as hosts report moves at any rate and none at all for a resting finger.
void ScrollView::trackVelocity() {
    timers().everyFrame(velocityTimer, [this, last = getOffset()]() mutable {
        const float seconds = director().getFrameSeconds();
        if (seconds <= 0) return;
        const Point moved = getOffset() - std::exchange(last, getOffset());
        const float kept = std::exp2(-seconds / speedHalfLife);
        velocity_ = velocity_ * kept + moved * ((1 - kept) / seconds);
        if (velocity_.length() > topSpeed) velocity_ = velocity_ * (topSpeed / velocity_.length());
        if (velocity_.length() < restingSpeed) scrollDistance_ = {};
    });
}

void ScrollView::endDrag() {
    finger_.reset();
    const bool dragged = std::exchange(dragging_, false);
    timers().cancel(velocityTimer);
    if (motion_ == Motion::none) startMotion(Motion::gliding);
    onReleased(dragged);
}

void ScrollView::letGo() {
    endDrag();
    notifyScroll();
}

// Motion is the player's own doing, so it runs in real time whatever the time scale.
void ScrollView::startMotion(Motion motion) {
    motion_ = motion;
    timers().everyFrame(motionTimer, [this] {
        const float seconds = director().getFrameSeconds();
        motion_ == Motion::timed ? followTimedOffset(seconds) : glide(seconds);
    });
}

void ScrollView::glide(float seconds) {
    Point offset = getOffset();
    const Point inside = clampOffset(offset);
    if (velocity_.length() < restingSpeed && (offset - inside).length() < 1) {
        stopMoving();
        return moveTo(inside);
    }
    glideAxis(offset.x, velocity_.x, inside.x, seconds);
    glideAxis(offset.y, velocity_.y, inside.y, seconds);
    moveTo(bounces_ ? offset : clampOffset(offset));
}

void ScrollView::followTimedOffset(float seconds) {
    timed_.elapsed += seconds;
    if (timed_.elapsed >= timed_.seconds) {
        stopMoving();
        return moveTo(timed_.to);
    }
    const float left = 1 - timed_.elapsed / timed_.seconds;
    moveTo(timed_.to + (timed_.from - timed_.to) * (left * left));
}

void ScrollView::moveTo(Point offset) {
    if (offset == getOffset()) return;
    container_->setPosition(offset);
    onScrolled();
    notifyScroll();
}

void ScrollView::notifyScroll() {
    if (const auto callback = onScroll_) callback();
}

Point ScrollView::alongAxes(Point distance) const {
    if (direction_ == ScrollDirection::horizontal) distance.y = 0;
    if (direction_ == ScrollDirection::vertical) distance.x = 0;
    return distance;
}

}  // namespace engine
