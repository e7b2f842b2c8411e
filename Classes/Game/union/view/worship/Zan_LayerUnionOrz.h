// Worship: the union's figures, the worships left to the player and to the union today, and the union task
// that a worship gives, which may be drawn again for union coins, fought for when it is a challenge, and
// claimed when done. The task's state lives in the task system; the window copies it and follows the pushes.
#pragma once

#include "Game/player/data/TaskMessages.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "Game/union/data/UnionWorshipMessages.h"

struct Vey_TaskData;

class Zan_LayerUnionOrz : public Zan_LayerWindow {
public:
    Zan_LayerUnionOrz();

private:
    void bind(LayoutBinder& layout) override;
    void onResetWnd() override;
    void showFigures();
    void showTask(const Vey_TaskData& task);
    /// Without a task, or once it is claimed, the worship part shows in its place.
    bool showsTask() const;
    void playStory();
    void clearTask();

    void onOrzClicked(UnionWorshipKind kind);
    void onChallengeClicked();
    void onRewardClicked();
    void sc_family_worship(const FamilyWorshipReply& reply);
    void sc_family_worship_challenge(const FamilyWorshipChallengeReply& reply);
    void sc_task_operate(const TaskOperateReply& reply);
    void sc_task_notify_change(const TaskNotifyChange& change);

    uint32_t personalLimit_, unionLimit_;
    uint32_t taskId_ = 0;
    TaskStatus status_{};
    uint32_t progress_ = 0;
    /// Of the last challenge, which the claim gives.
    uint32_t rewardNumber_ = 0;
    uint16_t conditionType_ = 0;

    Member<Node> task_, worship_, challenge_, worshipCount_;
    Member<Label> personalTimes_, level_, activePoints_, memberNum_, name_, unionTimes_, taskName_,
        taskProgress_, rewardNum_, taskTitle_, updateCost_, worshipRewards_;
    Member<Button> claim_;
    Member<Sprite> icon_, iconFrame_;
    std::array<Member<Sprite>, 5> stars_;
};
