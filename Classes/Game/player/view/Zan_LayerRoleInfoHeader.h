// The strip at the top of the main scene that shows the trainer at a glance.
#pragma once

#include "Game/player/view/ExpBar.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerRoleInfoHeader : public Zan_LayerWindow {
public:
    Zan_LayerRoleInfoHeader();

    /// A hidden header slides back in.
    void setVisible(bool visible) override;
    void updateHead();

    /// Called each time the header has left the scene, as it does with the window that it was lent to.
    void setOnExit(std::function<void()> handler) { onExit_ = std::move(handler); }
    void onExit() override;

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
    Member<Node> vip_;
    std::array<Member<Sprite>, 3> levelDigits_;
    std::function<void()> onExit_;
};
