// The achievements: those still to reach on one tab, those reached on the other, with the count of
// rewards that wait.
#pragma once

#include "Game/player/data/TaskMessages.h"
#include "Game/ui/view/RowList.h"
#include "Game/ui/view/Zan_LayerWindow.h"

class Vey_LayerAchievementWnd : public Zan_LayerWindow {
public:
    enum class Tab { unfinished = 1, finished };

    Vey_LayerAchievementWnd();

    Tab getTab() const { return tab_; }

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void selectTab(Tab tab);
    void onClaimed(const TaskOperateReply& reply);

    Member<Node> list_, countBadge_;
    Member<MenuItem> unfinishedTab_, finishedTab_;
    Member<Label> count_;
    RowList rows_;
    Tab tab_ = Tab::unfinished;
};
