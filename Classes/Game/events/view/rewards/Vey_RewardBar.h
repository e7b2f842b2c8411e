// A fold-out bar of the reward buttons on the main scene: the daily, title and level rewards, each
// marked when one can be claimed, and the bar marked when any can; and the month card, while it is sold.
// The bar folds again at the back key, at a tap beside it, and when a window hides it.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_RewardBar : public Zan_LayerWindow {
public:
    Vey_RewardBar();

    void setBarState(bool open);
    bool isOpen() const { return open_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tick(float seconds) override;
    bool onBackKey() override;
    bool onTouchBegan(const Touch& touch) override;
    /// True when any button is marked.
    bool setNodeStata();
    void open(Ref<Zan_LayerWindow> window);

    Member<Node> daily_, title_, level_, month_, container_, switch_;
    Member<Node> barDot_, levelDot_, titleDot_, dailyDot_;
    Ref<Timelines> dailyLook_, titleLook_, levelLook_;
    bool open_ = false;
};
