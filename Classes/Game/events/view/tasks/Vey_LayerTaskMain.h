// The task window: the daily tasks, the union's tasks and the achievements, each tab with its count of
// rewards to claim. Under the lists the activity points fill a bar towards four boxes.
#pragma once

#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Game/player/data/TaskMessages.h"
#include "Game/player/data/unionMembership.h"
#include "Game/player/view/Vey_FunctionMainWnd.h"
#include "Game/ui/view/RowList.h"

class Vey_LayerTaskMain : public Vey_FunctionMainWnd, public Voiced<Voice::tasks> {
public:
    enum class Tab { daily = 2, achievements, unionTasks };

    /// The points that fill the bar.
    static constexpr int fullActivityPoints = 160;

    Vey_LayerTaskMain();

    /// Waits for the server's answer.
    void onStatusClicked(TaskOperation operation, uint32_t taskId);
    void changeShowType(Tab tab);
    void onEnter() override;
    void onExit() override;

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showPoints();
    void showBadge(Node& badge, Label& text, size_t count);
    void updateTaskBoxStatus();
    void openBox(int box);
    void onJoinClick();
    void onTaskOperated(const TaskOperateReply& reply);
    void onKicked();

    Member<Node> taskList_, achievementList_, notInUnion_, boxes_;
    Member<MenuItem> dailyTab_, unionTab_, achievementTab_;
    Member<Node> dailyBadge_, unionBadge_, achievementBadge_;
    Member<Label> dailyCount_, unionCount_, achievementCount_, points_;
    Member<ProgressTimer> bar_;
    std::array<Member<MenuItem>, 4> boxItems_;
    std::array<Member<Label>, 4> boxPoints_;
    RowList tasks_;
    RowList achievements_;
    std::optional<Tab> tab_;
    int pointsShown_ = 0;
    UnionKickNews kicks_{[this] { onKicked(); }};
};
