// A count from 1 to a maximum, with the buttons that step it by one and by ten. A window keeps one as a
// member.
#pragma once

#include "Game/ui/view/LayoutBinder.h"

class CountStepper {
public:
    /// The label "m_pBuyNumber" and the selectors "onBuyInc1", "onBuyInc10", "onBuyDes1" and "onBuyDes10".
    void bind(LayoutBinder& layout);
    /// Instead, for a window whose own buttons call `step`.
    void bindLabel(LayoutBinder& layout, std::string_view name);

    /// A maximum below 1 counts as 1. It also shows the count, so call it once the layout is read.
    void setMaximum(int maximum);
    int getCount() const { return count_; }
    /// Kept between 1 and the maximum.
    void setCount(int64_t count);
    void step(int amount);
    /// For a count of which none can be had: shows and answers 0 until the next `setCount` or `step`.
    void showNone();

    void setOnChanged(std::function<void()> callback) { onChanged_ = std::move(callback); }
    /// Called when the player asks for more than the maximum that the count has reached.
    void setOnExceeded(std::function<void()> callback) { onExceeded_ = std::move(callback); }

private:
    Member<Label> label_;
    std::function<void()> onChanged_, onExceeded_;
    int count_ = 1;
    int maximum_ = 1;
};
