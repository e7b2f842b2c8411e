/*
 * Hands the server's task messages to the inherited task lists and queues a pop-up for an
 * achievement that can be claimed. announce() starts a timer, which sets isAnnouncing_ and takes
 * the first pop-up from the queue. From then on calls of playAchievementMsg() take one more each,
 * until a call finds the queue empty and clears the flag.
 */
#include "Game/events/Vey_TaskSystemInterface.h"

#include "Game/events/view/EventEntries.h"
#include "Game/events/view/tasks/Vey_LayerAchievementItem.h"
#include "Game/events/view/tasks/Vey_LayerTaskMain.h"
#include "Game/ui/view/Zan_LayerWindow.h"

namespace {

constexpr std::string_view announceTimer = "announce";
constexpr float announceDelaySeconds = 2;

Ref<Node> makeAchievementPopUp(const Vey_TaskServerData& achievement) {
    return Vey_AchievementComplate::create(achievement);
}

}  // namespace

Vey_TaskSystemInterface::Vey_TaskSystemInterface() : CCFunctionInterface(FunctionType::tasks) {
    listen(&Vey_TaskSystemInterface::sc_task_get_info);
    listen(&Vey_TaskSystemInterface::sc_task_operate);
    listen(&Vey_TaskSystemInterface::sc_task_notify_change);
    listen<TaskWorshipRewardNum>([this](const auto& push) { rewardNum_ = push.value; });
}

Ref<Zan_LayerWindow> Vey_TaskSystemInterface::createEntryDialog() {
    return make<Vey_NodeTaskEntry>();
}

Ref<Zan_LayerWindow> Vey_TaskSystemInterface::createFunctionDialog() {
    return make<Vey_LayerTaskMain>();
}

void Vey_TaskSystemInterface::cs_task_get_info() {
    send(TaskGetInfo{});
}

void Vey_TaskSystemInterface::sc_task_get_info(const TaskGetInfoReply& reply) {
    replaceTasks(reply);
}

void Vey_TaskSystemInterface::cs_task_operate(TaskOperation operation, uint32_t taskId) {
    send(TaskOperate{operation, taskId});
}

// The window that asked shows the rewards.
void Vey_TaskSystemInterface::sc_task_operate(const TaskOperateReply& reply) {
    setTaskStatus(reply.taskId, reply.type, reply.status);
}

void Vey_TaskSystemInterface::sc_task_notify_change(const TaskNotifyChange& change) {
    for (const Vey_TaskServerData& task : change.changed) {
        updateTask(task, change.type);
        if (change.type == TaskType::achievement && task.status == TaskStatus::claimable) announce(task);
    }
    // Removals come after the updates, so a task named in both lists ends up removed.
    for (const uint32_t taskId : change.removed) {
        logInfo("delete taskid: {}", taskId);
        deleteTaskByTaskId(taskId, change.type);
    }
}

void Vey_TaskSystemInterface::announce(const Vey_TaskServerData& achievement) {
    // The maker keeps its own copy, since the reference points into a message that may be gone
    // when the pop-up is made.
    achievementQueue_.addMsgWnd([achievement] { return makeAchievementPopUp(achievement); });
    delayPlay();
}

void Vey_TaskSystemInterface::delayPlay() {
    // One wait serves a burst: three achievements in one message queue three pop-ups, but the
    // timer runs once, two seconds from the first.
    if (timers_.isScheduled(announceTimer)) return;
    timers_.once(announceTimer, announceDelaySeconds, [this] { onDelayPlay(); });
}

// Also while announcing: if no pop-up could be made last time, none will ever ask for the next.
void Vey_TaskSystemInterface::onDelayPlay() {
    isAnnouncing_ = true;
    playAchievementMsg();
}

void Vey_TaskSystemInterface::playAchievementMsg() {
    if (achievementQueue_.msgCount() == 0) isAnnouncing_ = false;
    // While the flag is off nothing is taken, so an early call leaves the queue to the timer.
    if (isAnnouncing_) achievementQueue_.popFront();
}
