// Tasks. The veteran's start in a mix of states, a newcomer's at nothing; what the player does moves them
// on, and claiming them fills the boxes.
#include "sandbox/events/Tasks.h"

#include <set>

#include "Common/Lookup.h"
#include "sandbox/items/Items.h"
#include "sandbox/monsters/Handbook.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {
namespace {

constexpr uint16_t activityPointItem = 20038;
constexpr int noSuchTask = 1;
constexpr int wrongState = 4;

const Vey_TaskData& templateOf(uint32_t taskId) {
    return *taskTable().getTaskDataById(taskId);
}

TaskType typeOf(uint32_t taskId) {
    return static_cast<TaskType>(templateOf(taskId).type);
}

Vey_TaskServerData atProgress(const Vey_TaskData& task, uint32_t progress) {
    return {task.id, progress >= task.condition.value ? TaskStatus::claimable : TaskStatus::inProgress,
            progress};
}

/// The achievements of the trainer's level and of the coins gained count what the header shows.
constexpr uint16_t levelCondition = 301, coinsCondition = 304;
constexpr uint16_t kindsCondition = static_cast<uint16_t>(TaskCount::kindsCollected);

/// A daily task that the player takes up before it counts.
constexpr uint32_t acceptedDailyTask = 20008;

Vey_TaskServerData startingState(Player& player, const Vey_TaskData& task) {
    const auto target = static_cast<uint32_t>(task.condition.value);
    if (typeOf(task.id) == TaskType::positive) return atProgress(task, countItem(player, activityPointItem));
    if (player.isVeteran() && (task.id == 20005 || task.id == 30101))
        return {task.id, TaskStatus::finished, target};
    if (task.condition.type == levelCondition) return atProgress(task, trainer(player).level);
    if (task.condition.type == coinsCondition) {
        const int64_t coins = balance(player, Currency::coins);
        return atProgress(task, static_cast<uint32_t>(std::min<int64_t>(coins, UINT32_MAX)));
    }
    if (!player.isVeteran()) {
        return atProgress(task, task.condition.type == kindsCondition ? collectedKinds(player) : 0);
    }
    if (task.id == acceptedDailyTask) return {task.id, TaskStatus::acceptable};
    // What the trainer's counters show gone today, as his sheet and the arena tell it.
    if (task.condition.type == static_cast<uint16_t>(TaskCount::explorations))
        return atProgress(task, static_cast<uint32_t>(triesUsed(player, kBuyTimesType::discovery)));
    if (task.condition.type == static_cast<uint16_t>(TaskCount::arenaFights))
        return atProgress(task, static_cast<uint32_t>(triesUsed(player, kBuyTimesType::pvp)));
    const bool isDone = contains(std::array{20001u, 20004u, 30102u, 30201u, 40001u}, task.id);
    return atProgress(task, isDone ? target : target / 2);
}

struct Tasks {
    static constexpr auto name = "tasks";
    TaskStates states;
    /// The day whose beginning resets the daily tasks next; each login would ask again.
    uint32_t resetDay = 0;

    void start(Player& player) {
        for (const Vey_TaskData& task : taskTable().tasks()) {
            const TaskType type = typeOf(task.id);
            if (type == TaskType::worship || (type == TaskType::unionTask && !player.isVeteran())) continue;
            states.push_back(startingState(player, task));
        }
    }
    void fields(auto& io) { io(states); }
};

TaskStates& statesOf(Player& player) {
    TaskStates& states = player.state<Tasks>().states;
    // A saved player may be older than the table.
    std::erase_if(states, [](const auto& task) { return !taskTable().getTaskDataById(task.taskId); });
    return states;
}

/// The achievements of one chain share the kind of their condition. The server tells of the next one only
/// once those before it are reached, so that the task window, which shows the farthest of a chain, shows the
/// one that the player works on.
std::set<uint32_t> openAchievements(Player& player) {
    std::set<uint32_t> open;
    std::set<uint16_t> waiting;
    std::vector<const Vey_TaskServerData*> achievements;
    for (const Vey_TaskServerData& state : player.state<Tasks>().states) {
        if (typeOf(state.taskId) == TaskType::achievement) achievements.push_back(&state);
    }
    std::ranges::sort(achievements, {}, &Vey_TaskServerData::taskId);
    for (const Vey_TaskServerData* state : achievements) {
        const uint16_t chain = templateOf(state->taskId).condition.type;
        if (waiting.contains(chain)) continue;
        open.insert(state->taskId);
        if (state->status < TaskStatus::claimable) waiting.insert(chain);
    }
    return open;
}

bool isShown(const std::set<uint32_t>& openAchievements, const Vey_TaskServerData& state) {
    return typeOf(state.taskId) != TaskType::achievement || openAchievements.contains(state.taskId);
}

/// The achievements that a change has opened, to be told with it.
void tellOpened(Player& player, const std::set<uint32_t>& before, TaskNotifyChange& change) {
    for (const uint32_t id : openAchievements(player)) {
        if (before.contains(id)) continue;
        if (const Vey_TaskServerData* state = findBy(statesOf(player), &Vey_TaskServerData::taskId, id))
            change.changed.push_back(*state);
    }
}

TaskGetInfoReply allTasks(Player& player, const TaskGetInfo&) {
    TaskGetInfoReply reply;
    const std::set<uint32_t> open = openAchievements(player);
    for (size_t i = 0; i < reply.lists.size(); ++i) {
        std::ranges::copy_if(statesOf(player), std::back_inserter(reply.lists[i]), [&](const auto& task) {
            return typeOf(task.taskId) == reply.types[i] && isShown(open, task);
        });
    }
    return reply;
}

void advanceBoxes(Player& player) {
    const uint32_t points = countItem(player, activityPointItem);
    for (const Vey_TaskData* box : taskTable().getTaskByType(static_cast<int>(TaskType::positive))) {
        const Vey_TaskServerData* state = findTask(player, box->id);
        if (state && state->status == TaskStatus::inProgress && state->value != points)
            setTaskProgress(player, box->id, points);
    }
}

/// An item's count has only sixteen bits, so amounts travel as what they are.
TypedReward typed(const Vey_TaskReward& reward) {
    using enum TypedReward::Kind;
    const auto count = static_cast<uint16_t>(reward.value);
    if (reward.isMonster()) return TypedReward::monster(reward.typeID, count);
    return reward.typeID == CurrencyItem::coins ? TypedReward{coins, reward.value}
                                                : TypedReward::item(reward.typeID, count);
}

void operate(Player& player, const TaskOperate& request) {
    Vey_TaskServerData* task = findBy(statesOf(player), &Vey_TaskServerData::taskId, request.taskId);
    if (!task) return player.push(TaskError{noSuchTask});
    const bool claims = request.operation == TaskOperation::claim;
    if (task->status != (claims ? TaskStatus::claimable : TaskStatus::acceptable))
        return player.push(TaskError{wrongState});
    task->status = claims ? TaskStatus::finished : TaskStatus::inProgress;
    TaskOperateReply reply{typeOf(task->taskId), task->taskId, task->status};
    if (claims)
        std::ranges::transform(templateOf(task->taskId).rewards, std::back_inserter(reply.rewards.entries),
                               typed);
    grant(player, reply.rewards);
    player.push(reply);
    advanceBoxes(player);
}

/// Each running task of the kind takes the progress that `next` makes of its own.
void advance(Player& player, TaskCount kind, const std::function<uint32_t(uint32_t)>& next) {
    std::map<TaskType, TaskNotifyChange> changes;
    const std::set<uint32_t> open = openAchievements(player);
    for (Vey_TaskServerData& state : statesOf(player)) {
        const Vey_TaskData& task = templateOf(state.taskId);
        if (state.status != TaskStatus::inProgress || task.condition.type != static_cast<uint16_t>(kind))
            continue;
        const uint32_t value = next(state.value);
        if (value == state.value) continue;
        state = atProgress(task, value);
        if (isShown(open, state)) changes[typeOf(task.id)].changed.push_back(state);
    }
    TaskNotifyChange opened;
    tellOpened(player, open, opened);
    if (!opened.changed.empty()) {
        auto& achievements = changes[TaskType::achievement].changed;
        achievements.insert(achievements.end(), opened.changed.begin(), opened.changed.end());
    }
    for (auto& [type, change] : changes) {
        change.type = type;
        player.push(change);
    }
}

/// One that play would reach: not the trainer's level nor the coins, which count what the header shows.
void completeAnAchievement(Player& player) {
    const std::set<uint32_t> open = openAchievements(player);
    const auto* task = findIf(statesOf(player), [&](const Vey_TaskServerData& each) {
        const uint16_t condition = templateOf(each.taskId).condition.type;
        return typeOf(each.taskId) == TaskType::achievement && each.status == TaskStatus::inProgress &&
               open.contains(each.taskId) && condition != levelCondition && condition != coinsCondition;
    });
    if (task)
        setTaskProgress(player, task->taskId,
                        static_cast<uint32_t>(templateOf(task->taskId).condition.value));
}

/// Seconds until the server's next day begins.
float untilTomorrow(const Player& player) {
    constexpr uint32_t day = 24 * 3600, hoursAhead = 8 * 3600;
    return static_cast<float>(day - (player.now() + hoursAhead) % day);
}

void startTheDay(Player& player);

void awaitTomorrow(Player& player) {
    uint32_t& next = player.state<Tasks>().resetDay;
    if (std::exchange(next, player.today() + 1) == player.today() + 1) return;
    player.after(untilTomorrow(player), startTheDay);
}

/// The daily tasks start again at each day's beginning, as the task window tells at once.
void startTheDay(Player& player) {
    TaskNotifyChange change{.type = TaskType::daily};
    for (Vey_TaskServerData& state : statesOf(player)) {
        if (typeOf(state.taskId) != TaskType::daily) continue;
        state = state.taskId == acceptedDailyTask ? Vey_TaskServerData{state.taskId, TaskStatus::acceptable}
                                                  : atProgress(templateOf(state.taskId), 0);
        change.changed.push_back(state);
    }
    player.push(change);
    awaitTomorrow(player);
}

}  // namespace

const TaskTable& taskTable() {
    static const TaskTable table;
    return table;
}

const Vey_TaskServerData* findTask(Player& player, uint32_t taskId) {
    return findBy(statesOf(player), &Vey_TaskServerData::taskId, taskId);
}

void setTaskProgress(Player& player, uint32_t taskId, uint32_t progress) {
    const Vey_TaskServerData state = atProgress(templateOf(taskId), progress);
    const std::set<uint32_t> open = openAchievements(player);
    TaskStates& states = statesOf(player);
    Vey_TaskServerData* held = findBy(states, &Vey_TaskServerData::taskId, taskId);
    (held ? *held : states.emplace_back()) = state;
    TaskNotifyChange change{typeOf(taskId)};
    if (isShown(open, state)) change.changed.push_back(state);
    tellOpened(player, open, change);
    if (!change.changed.empty()) player.push(change);
}

void countForTasks(Player& player, TaskCount kind, uint32_t amount) {
    advance(player, kind, [amount](uint32_t value) { return value + std::min(amount, UINT32_MAX - value); });
}

void reachForTasks(Player& player, TaskCount kind, uint32_t amount) {
    advance(player, kind, [amount](uint32_t value) { return std::max(value, amount); });
}

void removeTask(Player& player, uint32_t taskId) {
    std::erase_if(statesOf(player), [&](const auto& task) { return task.taskId == taskId; });
    player.push(TaskNotifyChange{.type = typeOf(taskId), .removed = {taskId}});
}

void serveTasks(Server& server) {
    server.answer(allTasks);
    server.answer(operate);
    server.refuseWith(
        [](Player&, const TaskOperate&, int code) { return TaskError{static_cast<uint8_t>(code)}; });
    server.offerPush("achievement", completeAnAchievement);
    server.onLogin(awaitTomorrow);
}

}  // namespace sandbox
