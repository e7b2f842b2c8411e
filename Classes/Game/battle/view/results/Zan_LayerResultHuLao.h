// The end of an attack on a world boss. During the automatic battle it leaves by itself, unless the boss
// fell.
#pragma once

#include "Game/battle/data/FightOutcome.h"
#include "Game/battle/view/results/ResultWindow.h"

class Zan_LayerResultHuLao : public ResultWindow {
public:
    explicit Zan_LayerResultHuLao(const FightOutcome& outcome);

private:
    void bind(LayoutBinder& layout) override;
    /// Its way out is a menu item of its own, which the key presses.
    bool onBackKey() override {
        leave();
        return true;
    }

    Member<Label> coins_, reputation_, damage_;
};
