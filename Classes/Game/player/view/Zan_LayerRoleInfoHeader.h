// The strip at the top of the main scene that shows the trainer at a glance.
#pragma once

#include "Game/player/view/ExpBar.h"
#include "Game/ui/view/HeldUnderWait.h"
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

    Member<Sprite> face_;
    Member<Label> name_, energy_, diamonds_, coins_, reputation_, fightPower_;
    Member<ProgressTimer> energyBar_;
    ExpBar exp_;
    HeldUnderWait held_;
    Member<Node> vip_;
    std::array<Member<Sprite>, 3> levelDigits_;
};
