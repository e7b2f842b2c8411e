// The end of a bounty's or a raid's fight, which pays nothing by itself: only victory or defeat.
#pragma once

#include "Game/battle/view/results/ResultWindow.h"

class Vey_LayerKarosFightResult : public ResultWindow {
public:
    explicit Vey_LayerKarosFightResult(bool won) {
        loadLayout("ccbfiles/gui_megawar_result.ccbi");
        showOutcome(won);
    }

private:
    void bind(LayoutBinder& layout) override { bindExit(layout, "onBackClicked"); }
};
