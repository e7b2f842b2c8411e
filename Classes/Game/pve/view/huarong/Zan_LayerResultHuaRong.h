// The end of a Hua Rong fight. During the automatic battle it sums up the run instead, over the event's own
// screen, and can show the fight that ended it.
#pragma once

#include "Game/battle/data/startBattle.h"
#include "Game/battle/view/results/ResultWindow.h"

class Zan_LayerResultHuaRong : public ResultWindow {
public:
    Zan_LayerResultHuaRong(const BattleSetup& battle, bool afterReplay);

private:
    void bind(LayoutBinder& layout) override;
    /// Its way out is a menu item of its own, which the key presses.
    bool onBackKey() override {
        onCallGerClick();
        return true;
    }
    void showRun();
    void onReplayClick();
    void onCallGerClick();
    bool isInBattle() const;

    sc_fight fight_;
    DropStrip drops_;
    Member<Label> morale_, floor_, bestScore_, rank_, lives_;
};
