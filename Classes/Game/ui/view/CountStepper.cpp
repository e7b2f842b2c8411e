/*
 * Keeps a count within its limits and mirrors it in a label and, after bind, in four buttons. Taps
 * go through step to setCount, which clamps, redraws and then reports a real change. The layout
 * must be read before any call that redraws.
 */
#include "Game/ui/view/CountStepper.h"

#include <algorithm>

#include "engine/nodes/Label.h"

void CountStepper::bind(LayoutBinder& layout) {
    bindLabel(layout, "m_pBuyNumber");
    layout.button("onBuyInc1", [this] { step(1); });
    layout.button("onBuyInc10", [this] { step(10); });
    layout.button("onBuyDes1", [this] { step(-1); });
    layout.button("onBuyDes10", [this] { step(-10); });
    layout.member("m_pDec1Btn", fewer_[0]);
    layout.member("m_pDec10Btn", fewer_[1]);
    layout.member("m_pInc1Btn", more_[0]);
    layout.member("m_pInc10Btn", more_[1]);
    ownButtons_ = true;
}

void CountStepper::setOnExceeded(std::function<void()> callback) {
    onExceeded_ = std::move(callback);
    if (label_) show();
}

void CountStepper::bindLabel(LayoutBinder& layout, std::string_view name) {
    layout.member(name, label_);
}

void CountStepper::setMaximum(int maximum) {
    maximum_ = std::max(maximum, 1);
    setCount(count_);
}

void CountStepper::step(int amount) {
    // From 95 of 99, a step of 10 lands on 99 without this call; the next step up makes it and
    // leaves the count alone.
    if (amount > 0 && count_ == maximum_ && onExceeded_) return onExceeded_();
    // Widened before the addition, so a large step can't overflow int ahead of the clamp.
    setCount(int64_t{count_} + amount);
}

void CountStepper::setCount(int64_t count) {
    const int former = std::exchange(count_, static_cast<int>(std::clamp<int64_t>(count, 1, maximum_)));
    show();
    if (count_ != former && onChanged_) onChanged_();
}

void CountStepper::showNone() {
    // Goes round the clamp and onChanged_; a step either way from 0 gives 1.
    count_ = 0;
    show();
}

void CountStepper::show() {
    label_->setText(std::to_string(count_));
    if (!ownButtons_) return;
    for (Member<Button>& button : fewer_) button->setEnabled(count_ > 1);
    for (Member<Button>& button : more_) button->setEnabled(count_ < maximum_ || onExceeded_);
}
