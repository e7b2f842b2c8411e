#include "Game/player/data/worshipTasks.h"

#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/player/Vey_FunctionManager.h"

namespace {

Vey_TaskSystemInterface* tasks() {
    return findEntrance<Vey_TaskSystemInterface>();
}

}  // namespace

const Vey_TaskServerData* firstWorshipTask() {
    return tasks() ? tasks()->getWorTaskDataByIndex(0) : nullptr;
}

const Vey_TaskServerData* worshipTask(uint32_t taskId) {
    return tasks() ? tasks()->getWorTaskDataById(taskId) : nullptr;
}

uint32_t worshipRewardNumber() {
    return tasks() ? tasks()->getRewardNum() : 0;
}

void setWorshipRewardNumber(uint32_t number) {
    if (tasks()) tasks()->setRewardNum(number);
}

bool claimTask(uint32_t taskId) {
    if (!tasks()) return false;
    tasks()->cs_task_operate(TaskOperation::claim, taskId);
    return true;
}
