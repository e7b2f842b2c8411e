// The golden egg: nine eggs to smash with a chosen hammer, four tool slots, the points and the times to
// the end of the phase and to the points' expiry.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerMainGoldenEgg : public Zan_LayerWindow {
public:
    static constexpr int eggCount = 9, toolCount = 4;

    /// Null once the event has closed.
    static Ref<Vey_LayerMainGoldenEgg> create();
    Vey_LayerMainGoldenEgg();

    /// The points have landed.
    void doubleShow();
    void toChangeScore();

private:
    void init() override;
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void tikctime();
    void onShopClick();
    void onCloseClick();

    std::array<Member<Node>, eggCount> eggAnchors_;
    std::array<Member<Node>, toolCount> toolAnchors_;
    Member<Label> phaseLeft_, score_, scoreLeft_;
    Member<Node> effect_;
};
