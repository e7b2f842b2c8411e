// The energy spring: four times a day a window in which the player may claim some energy once. Between them
// a board tells when the next one opens.
#pragma once

namespace engine {
class Particles;
}

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerEventRecoveryEnergy : public Zan_LayerWindow {
public:
    Zan_LayerEventRecoveryEnergy();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tickOfWindows();
    void showTimes(int window);
    void onEveningClick();

    Member<Label> energy_, times_;
    Member<Node> spring_, board1_, board2_;
    Member<Button> claim_;
    Member<engine::Particles> particles_;
    /// The windows are asked for once; another day's windows stay on the board until they come.
    bool asked_ = false;
    /// The window that the player claimed in.
    int claimedWindow_ = 0;
};
