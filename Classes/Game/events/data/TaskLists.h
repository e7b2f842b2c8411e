// The state of every task that the server has reported: a list per type, in the order of display.
#pragma once

#include "Game/player/data/TaskMessages.h"

class TaskTable;

/// Claimable tasks first, then the unfinished and the finished, or those two the other way round; by id
/// within each.
void sortTask(TaskStates& tasks, bool finishedFirst);

/// Every claimable achievement and, of each chain, the one other with the greatest target. Those without a
/// template are left out.
TaskStates selectMixAchievement(const TaskStates& achievements, const TaskTable& table);

enum class AchievementFilter { unfinished = 1, finished };

class TaskLists {
public:
    using Task = Vey_TaskServerData;

    /// Empty for a type that the client does not know.
    const TaskStates& getTasks(TaskType type) const;
    const Task* getTaskServerData(uint32_t taskId, TaskType type) const;
    const Task* getTaskServerDataById(uint32_t taskId) const;
    const Task* getTaskServerDataByIndex(TaskType type, size_t index) const;
    /// The rows of a type's tab, so 0 for the box tasks.
    size_t getTaskCountByType(TaskType type) const;

    /// How many rewards wait to be claimed.
    size_t getComplateCount(TaskType type) const;
    size_t getDailyTaskComplateCount() const { return getComplateCount(TaskType::daily); }
    size_t getUnionTaskComplateCount() const { return getComplateCount(TaskType::unionTask); }
    size_t getAchievementCompleteCount() const { return getComplateCount(TaskType::achievement); }
    size_t getWorTaskComplateCount() const { return getComplateCount(TaskType::worship); }
    /// For the main screen's badge: without the worship and box tasks.
    size_t getComplateTaskCount() const;

    size_t getWorTaskCount() const { return getTaskCountByType(TaskType::worship); }
    const Task* getWorTaskDataById(uint32_t taskId) const {
        return getTaskServerData(taskId, TaskType::worship);
    }
    const Task* getWorTaskDataByIndex(size_t index) const {
        return getTaskServerDataByIndex(TaskType::worship, index);
    }

    /// A claimable achievement counts as finished.
    TaskStates getAchievementArray(AchievementFilter filter) const;
    /// The rows of the achievement tab as the last sortTask chose them, each in its present state.
    TaskStates getMixAchievements() const;

    /// Changes leave the order alone, so a window calls this before it draws.
    void sortTask();

protected:
    void replaceTasks(const TaskGetInfoReply& reply);
    void setTaskStatus(uint32_t taskId, TaskType type, TaskStatus status);
    void updateTask(const Task& task, TaskType type);
    void deleteTaskByTaskId(uint32_t taskId, TaskType type);

private:
    /// Has no entry for an unknown type.
    std::map<TaskType, TaskStates> lists_ = emptyLists();
    std::vector<uint32_t> mixedAchievementIds_;

    static std::map<TaskType, TaskStates> emptyLists();
};
