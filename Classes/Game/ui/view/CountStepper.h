// A count from 1 to a maximum, with the buttons that step it by one and by ten. A window keeps one as a
// member.
#pragma once

#include <array>

#include "Game/ui/view/LayoutBinder.h"
#include "engine/controls/Button.h"

class CountStepper {
public:
    /// The label "m_pBuyNumber", the selectors "onBuyInc1", "onBuyInc10", "onBuyDes1" and "onBuyDes10",
    /// and their buttons "m_pInc1Btn", "m_pInc10Btn", "m_pDec1Btn" and "m_pDec10Btn", which are greyed
    /// while they can do nothing: the fewer at a count of 1, the more at the maximum unless the window
    /// has something to say there.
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
    /// Called when the player asks for more than the maximum that the count has reached. The more
    /// buttons then stay live at the maximum.
    void setOnExceeded(std::function<void()> callback);

private:
    void show();

    Member<Label> label_;
    std::array<Member<Button>, 2> fewer_, more_;
    bool ownButtons_ = false;
    std::function<void()> onChanged_, onExceeded_;
    int count_ = 1;
    int maximum_ = 1;
};
