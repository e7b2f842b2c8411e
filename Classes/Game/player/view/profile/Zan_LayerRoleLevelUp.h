// Celebrates a new trainer level with what it has raised, and passes it on to the features when it closes.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerRoleLevelUp : public Zan_LayerWindow {
public:
    /// The trainer as they were before the exploration that brought the level.
    struct Before {
        int level = 0;
        /// With the try that the exploration then used.
        int discoveryTimes = 0;
        int energy = 0;
    };

    explicit Zan_LayerRoleLevelUp(Before before);

    /// Opens one over the running scene.
    static void show(Before before);

    void onEnter() override;
    void onExit() override;

private:
    struct Change {
        Member<Label> from, to;

        void show(int before, int now) const;
    };

    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showTitleHint();
    void onConfirmClicked();
    void onShareClick();
    void goReguest();
    void goClose();

    Before before_;
    Change level_, energy_, discovery_, teamLimit_;
    Member<Node> discoveryRow_, teamLimitRow_, titleHint_;
    Member<Label> titleDetail_, titleNeed_;
    bool passedOn_ = false;
    bool registering_ = false;
};
