// The entrance of the tasks. It keeps their states, and announces completed achievements one at a time.
#pragma once

#include "Game/events/data/TaskLists.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/ui/view/Vey_GlobelAchievementMsgQueue.h"
#include "engine/scene/Timers.h"

class Vey_TaskSystemInterface : public NSGameFunction::CCFunctionInterface, public TaskLists {
public:
    Vey_TaskSystemInterface();

    Ref<Zan_LayerWindow> createEntryDialog() override;
    Ref<Zan_LayerWindow> createFunctionDialog() override;
    /// Opens the tasks at any level.
    void onEntryClicked(Node*) override { openFunctionDialog(); }
    void onLoadingScene() override { cs_task_get_info(); }

    void cs_task_get_info();
    void cs_task_operate(TaskOperation operation, uint32_t taskId);

    /// What the last fight of a union worship task earned.
    uint32_t getRewardNum() const { return rewardNum_; }
    void setRewardNum(uint32_t number) { rewardNum_ = number; }

    /// Goes on with the announcements: for a pop-up that has ended, and for the main scene on entering.
    void playAchievementMsg();
    size_t waitingAchievementCount() const { return achievementQueue_.msgCount(); }

private:
    void sc_task_get_info(const TaskGetInfoReply& reply);
    void sc_task_operate(const TaskOperateReply& reply);
    void sc_task_notify_change(const TaskNotifyChange& change);

    void announce(const Vey_TaskServerData& achievement);
    void delayPlay();
    void onDelayPlay();

    Vey_GlobelAchievementMsgQueue achievementQueue_;
    bool isAnnouncing_ = false;
    engine::Timers timers_;
    uint32_t rewardNum_ = 0;
};
