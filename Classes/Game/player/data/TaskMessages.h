// The messages of the task system. The server counts all progress and moves every task between states.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/player/data/Vey_RewardView.h"

/// `positive` are the tasks of the activity-point boxes.
enum class TaskType : uint8_t { main = 1, daily, achievement, unionTask, worship = 6, positive };

enum class TaskStatus : uint8_t { acceptable = 1, inProgress, claimable, finished };

struct Vey_TaskServerData {
    uint32_t taskId = 0;
    TaskStatus status{};
    /// The progress so far.
    uint32_t value = 0;

    void fields(auto& io) { io(taskId, status, value); }
    bool operator==(const Vey_TaskServerData&) const = default;
};

using TaskStates = std::vector<Vey_TaskServerData>;

using TaskGetInfo = EmptyMessage<20103>;

struct TaskGetInfoReply {
    static constexpr MessageId id = 20104;
    /// The type of each list.
    static constexpr std::array types{TaskType::main,      TaskType::daily,   TaskType::achievement,
                                      TaskType::unionTask, TaskType::worship, TaskType::positive};
    std::array<TaskStates, types.size()> lists;
    void fields(auto& io) { io(lists); }
};

enum class TaskOperation : uint8_t { accept = 1, claim };

/// Answered by TaskOperateReply, or by TaskError when it is refused.
struct TaskOperate {
    static constexpr MessageId id = 20105;
    static constexpr MessageId answers[] = {20106, 20107};
    TaskOperation operation{};
    uint32_t taskId = 0;
    void fields(auto& io) { io(operation, taskId); }
};

struct TaskOperateReply {
    static constexpr MessageId id = 20106;
    TaskType type{};
    uint32_t taskId = 0;
    TaskStatus status{};
    Vey_RewardView rewards;
    void fields(auto& io) { io(type, taskId, status, rewards); }
};

/// Comes in place of the reply. The window that asked shows the text.
using TaskError = ResultMessage<20107>;
inline constexpr ResultText taskErrors[] = {
    {1, "任务不存在"},
    {2, "等级不足"},
    {3, "参数错误"},
    {4, "状态操作不正确"},
    {5, "操作时发生不可预知的错误"},
};

struct TaskNotifyChange {
    static constexpr MessageId id = 20108;
    TaskType type{};
    /// Added or changed.
    TaskStates changed;
    std::vector<uint32_t> removed;
    void fields(auto& io) { io(type, changed, removed); }
};

/// What the fight of a union worship task has earned.
using TaskWorshipRewardNum = ValueMessage<13377, uint32_t>;
