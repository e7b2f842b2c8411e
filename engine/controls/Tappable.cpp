/*
 * Turns touches into taps for controls that derive from it. The first finger to land is remembered
 * until it lifts, is cancelled or becomes a scroll, and only its events count. Changes of the
 * enabled, selected or pressed state reach the subclass through showState. A tap runs activate,
 * which calls the subclass's onActivated first, then the click hook and the handler.
 */
#include "engine/controls/Tappable.h"

#include "engine/controls/ScrollView.h"

namespace engine {
namespace {

constexpr float pressZoom = 1.06f;

Tappable::ClickSoundHook clickSoundHook;

}  // namespace

void Tappable::setClickSoundHook(ClickSoundHook hook) {
    clickSoundHook = std::move(hook);
}

Tappable::Tappable() {
    setIgnoresAnchor(false);
    setAnchor({0.5f, 0.5f});
    // Switch takes this zero size to mean that none has been set.
    Node::setContentSize({});
}

void Tappable::activate() {
    if (!enabled_) return;
    keepUntilFrameEnd(this);
    onActivated();
    // A copy, since the handler may replace itself.
    const Handler handler = onTap_;
    // Without a handler there is no click either, though onActivated has already run.
    if (!handler) return;
    if (clickSoundHook) clickSoundHook(*this);
    handler(this);
}

void Tappable::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Forgetting the finger means that its later release cannot activate the control, even if it
    // is enabled again by then.
    if (!enabled) letGo();
    showState();
}

void Tappable::setSelected(bool selected) {
    selected_ = selected;
    showState();
}

bool Tappable::onTouchBegan(const Touch& touch) {
    if (!enabled_ || !isHitBy(touch.location)) return false;
    // A second finger is claimed too, or it would tap whatever lies beneath.
    if (!finger_) {
        finger_ = touch.id;
        setPressed(true);
    }
    return true;
}

void Tappable::onTouchMoved(const Touch& touch) {
    if (finger_ != touch.id) return;
    // A drag gives up the finger for good, whereas one that merely slides off is kept and presses
    // again on its return.
    if (ScrollView::isDrag(*this, touch)) return letGo();
    setPressed(isHitBy(touch.location));
}

void Tappable::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.id) return;
    // Released first, so the handler sees an unpressed control.
    letGo();
    if (isHitBy(touch.location) && !ScrollView::isDrag(*this, touch)) activate();
}

void Tappable::onTouchCancelled(const Touch& touch) {
    if (finger_ == touch.id) letGo();
}

void Tappable::onExit() {
    letGo();
    Layer::onExit();
}

// The zoom is only drawn, so it never disturbs a scale that the game sets or animates.
void Tappable::visit(Renderer& renderer, const Transform& parent) {
    if (!pressed_ || !zoomsOnPress_ || !onTap_) return Layer::visit(renderer, parent);
    // Keeps the centre fixed while zooming: a centre at 50 gives a shift of -3, and 50 * 1.06 - 3
    // is 50 again.
    const Point shift = getBounds().center() * (1 - pressZoom);
    Layer::visit(renderer, parent * Transform{pressZoom, 0, 0, pressZoom, shift.x, shift.y});
}

Rect Tappable::drawnArea(const Rect& children) const {
    const Rect area = Layer::drawnArea(children);
    const Point middle = getContentSize().center();
    // Grows the area about the middle whether pressed or not: a width of 100 becomes -3 to 103.
    const Point low = middle + (area.origin - middle) * pressZoom;
    return area.united({low, area.size * pressZoom});
}

void Tappable::replacePart(Ref<Node>& slot, Ref<Node> part, int zOrder) {
    if (slot) removeChild(slot);
    slot = std::move(part);
    addChild(slot, zOrder);
}

void Tappable::center(Node& part, Point offset) const {
    part.setIgnoresAnchor(false);
    part.setAnchor({0.5f, 0.5f});
    part.setPosition(getContentSize().center() + offset);
}

void Tappable::setPressed(bool pressed) {
    // Moves that leave the state as it was stop here, without another showState.
    if (std::exchange(pressed_, pressed) == pressed) return;
    // A pressed control may be drawn larger.
    markChanged();
    showState();
}

void Tappable::letGo() {
    finger_.reset();
    setPressed(false);
}

}  // namespace engine
