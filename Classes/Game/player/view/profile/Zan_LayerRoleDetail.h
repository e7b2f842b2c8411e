// The trainer's sheet: who they are, what they own, when their tries come back, and the way to the settings.
#pragma once

#include "Game/player/view/profile/SoundSwitches.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Zan_LayerRoleDetail : public Zan_LayerWindow {
public:
    Zan_LayerRoleDetail();

    /// Opens one over the running scene.
    static void show();

private:
    struct CounterLabels {
        Member<Label> tries, countdown;

        void show(std::string_view pattern, int left, int cap, int64_t nextTime) const;
    };

    void bind(LayoutBinder& layout) override;
    void bindButtons(LayoutBinder& layout);
    void onResetWnd() override;
    void showCounters();

    Member<Sprite> portrait_;
    Member<Label> name_, title_, level_, exp_, vip_, diamonds_, diamondsSpent_, coins_, reputation_, raids_;
    CounterLabels energy_, discovery_, pvp_, plunder_;
    Member<Node> inviteButton_;
    SoundSwitches switches_;
};
