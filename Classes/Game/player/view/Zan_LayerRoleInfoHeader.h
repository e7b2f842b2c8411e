// The strip at the top of the main scene that shows the trainer at a glance.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerRoleInfoHeader : public Zan_LayerWindow {
public:
    Zan_LayerRoleInfoHeader();

    /// A hidden header slides back in.
    void setVisible(bool visible) override;
    void updateHead();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;

    void onAnimatonout();
    void showLevel();
    void moveEnergyBar();
    void moveExpBar();
    void toShowPercent();

    Member<Sprite> face_;
    Member<Label> name_, energy_, exp_, diamonds_, coins_, reputation_, fightPower_;
    Member<Node> vip_;
    Member<ProgressTimer> expBar_, energyBar_;
    std::array<Member<Sprite>, 3> levelDigits_;
    /// A level was passed, and the experience bar has yet to run through its end.
    bool owesLap_ = false;
};
