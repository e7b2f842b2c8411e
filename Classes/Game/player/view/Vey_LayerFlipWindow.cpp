/*
 * Tells swipes from short touches by comparing where a touch started with where it ended. The
 * touch area adds a rule of its own: a touch that flipBy turns down is a tap and flips left,
 * provided it ended inside the area.
 */
#include "Game/player/view/Vey_LayerFlipWindow.h"

void Vey_FlipDelegate::watchTouches(Layer& window) {
    constexpr int afterControls = 1;
    window.setTouchPriority(afterControls);
    window.setSwallowsTouches(false);
    window.setTouchEnabled(true);
}

bool Vey_FlipDelegate::flipBy(const Touch& touch) {
    const float distance = touch.location.x - touch.start.x;
    // Only the sideways distance counts, and it must exceed the width: with 50, a move of 50 is
    // refused and one of -51 flips right.
    if (std::abs(distance) <= delta_) return false;
    if (distance > 0) {
        onFlipLeft();
    } else {
        onFlipRight();
    }
    return true;
}

Vey_LayerFlipWindow::Vey_LayerFlipWindow(float delta) {
    setDelta(delta);
    watchTouches(*this);
}

void Vey_LayerFlipWindow::setCallBack(std::function<void()> onLeft, std::function<void()> onRight) {
    onLeft_ = std::move(onLeft);
    onRight_ = std::move(onRight);
}

void Vey_LayerFlipWindow::onFlipLeft() {
    if (onLeft_) onLeft_();
}

void Vey_LayerFlipWindow::onFlipRight() {
    if (onRight_) onRight_();
}

void Vey_LayerFlipWindow::onTouchEnded(const Touch& touch) {
    if (isHitBy(touch.location) && !flipBy(touch)) onFlipLeft();
}
