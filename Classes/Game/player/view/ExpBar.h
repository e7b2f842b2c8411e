// The trainer's progress through the present level in a header: a bar and its percentage.
#pragma once

#include "Game/ui/view/LayoutBinder.h"
#include "engine/nodes/ProgressTimer.h"

class ExpBar {
public:
    void bind(LayoutBinder& layout);

    /// At once.
    void show();
    /// Runs to the present value after a moment; to a lower one by way of the bar's end.
    void animateExpBar();
    /// The same, by way of the bar's end in any case.
    void animateLevelUp();

private:
    void toShowPercent();

    Member<engine::ProgressTimer> bar_;
    Member<Label> text_;
    bool owesLap_ = false;
};
