// Celebrates a level that an exploration brought, and passes it on to the features when it closes.
#pragma once

#include "Game/player/view/profile/RoleLevelUpPanel.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerRoleLevelUp : public Zan_LayerWindow {
public:
    /// The explorations include the one that was then used.
    explicit Zan_LayerRoleLevelUp(RoleBeforeLevelUp before);

    /// Opens one over the running scene.
    static void show(RoleBeforeLevelUp before);

    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void onConfirmClicked();
    void onShareClick();
    void goClose();
    /// Passes the level on to the features, once; answers whether one of them shows its unlock tip.
    bool goCheck();

    RoleBeforeLevelUp before_;
    RoleLevelUpPanel panel_;
    bool passedOn_ = false;
    bool registering_ = false;
};
