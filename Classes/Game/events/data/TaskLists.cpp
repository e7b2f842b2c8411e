/*
 * Holds the reported task states in one list per type and puts them in display order. replaceTasks
 * fills and sorts whole lists, while single changes edit a list in place and leave it unsorted
 * until the member sortTask runs. That method also chooses the mixed achievements and keeps only
 * their ids, which getMixAchievements looks up again in the achievement list. After replaceTasks
 * there are no mixed rows until sortTask has run.
 */
#include "Game/events/data/TaskLists.h"

#include <unordered_set>

#include "Common/Lookup.h"
#include "Game/player/data/Vey_TaskConfigure.h"

// Each task is one number, its state's rank, its id and its place, and plain numbers are sorted: a list may
// hold tens of thousands, where comparing the fields of two tasks each time took most of its time.
void sortTask(TaskStates& tasks, bool finishedFirst) {
    // The place takes the low 30 bits, the id the next 32 and the state the top two, which fills
    // the 64 bits; a list must therefore stay below 2^30 tasks.
    constexpr int placeBits = 30;
    std::vector<uint64_t> ranks;
    ranks.reserve(tasks.size());
    for (size_t place = 0; place < tasks.size(); ++place) {
        const Vey_TaskServerData& task = tasks[place];
        const uint64_t later = task.status != TaskStatus::claimable;
        // Claimable tasks all get the same bit here, so it only parts the others: with
        // finishedFirst false, an unfinished task gets 0 and a finished one 1; with true, the
        // reverse.
        const uint64_t atTheOtherEnd = (task.status == TaskStatus::finished) != finishedFirst;
        // The place sits lowest, so tasks with equal state and id keep their former order although
        // the sort itself is not stable.
        ranks.push_back((later << 33 | atTheOtherEnd << 32 | task.taskId) << placeBits | place);
    }
    std::ranges::sort(ranks);
    TaskStates sorted;
    sorted.reserve(tasks.size());
    // The mask leaves only the place, which leads back to the task in the unsorted list.
    for (const uint64_t rank : ranks) sorted.push_back(tasks[rank & ((uint64_t{1} << placeBits) - 1)]);
    tasks = std::move(sorted);
}

TaskStates selectMixAchievement(const TaskStates& achievements, const TaskTable& table) {
    const auto conditionOf = [&](const Vey_TaskServerData& task) {
        // Dereferences the template unchecked, so it may be called only for tasks that have passed
        // the template check in the loop.
        return table.getTaskDataById(task.taskId)->condition;
    };
    TaskStates mixed;
    for (const Vey_TaskServerData& task : achievements) {
        if (!table.getTaskDataById(task.taskId)) continue;
        const Vey_TaskCondition condition = conditionOf(task);
        // Claimable tasks are passed over as rivals, so they neither push out another task of
        // their type nor are pushed out.
        const auto rival = std::ranges::find_if(mixed, [&](const Vey_TaskServerData& kept) {
            return kept.status != TaskStatus::claimable && conditionOf(kept).type == condition.type;
        });
        if (task.status != TaskStatus::claimable && rival != mixed.end()) {
            // On equal targets the earlier task stays. Unclaimable tasks of one type with targets
            // 10, 30 and 20 leave only the 30.
            if (condition.value <= conditionOf(*rival).value) continue;
            mixed.erase(rival);
        }
        mixed.push_back(task);
    }
    return mixed;
}

std::map<TaskType, TaskStates> TaskLists::emptyLists() {
    std::map<TaskType, TaskStates> lists;
    // Uses the same type list that replaceTasks walks through, so a reply finds its entries
    // already there and adds no types.
    for (const TaskType type : TaskGetInfoReply::types) lists.try_emplace(type);
    return lists;
}

const TaskStates& TaskLists::getTasks(TaskType type) const {
    // Gives an unknown type something that outlives the call, since a reference is returned.
    static const TaskStates none;
    const TaskStates* list = valueAt(lists_, type);
    return list ? *list : none;
}

// The result points into the stored list: a later sort, replacement, addition or deletion can make
// it dangle or show another task.
const Vey_TaskServerData* TaskLists::getTaskServerData(uint32_t taskId, TaskType type) const {
    return findBy(getTasks(type), &Task::taskId, taskId);
}

const Vey_TaskServerData* TaskLists::getTaskServerDataById(uint32_t taskId) const {
    using enum TaskType;
    // The order decides which task is found if two types hold the same id.
    for (const TaskType type : {daily, main, achievement, unionTask, worship, positive}) {
        if (const Task* task = getTaskServerData(taskId, type)) return task;
    }
    return nullptr;
}

const Vey_TaskServerData* TaskLists::getTaskServerDataByIndex(TaskType type, size_t index) const {
    return elementAt(getTasks(type), index);
}

size_t TaskLists::getTaskCountByType(TaskType type) const {
    return type == TaskType::positive ? 0 : getTasks(type).size();
}

size_t TaskLists::getComplateCount(TaskType type) const {
    return static_cast<size_t>(std::ranges::count(getTasks(type), TaskStatus::claimable, &Task::status));
}

size_t TaskLists::getComplateTaskCount() const {
    return getComplateCount(TaskType::main) + getDailyTaskComplateCount() + getUnionTaskComplateCount() +
           getAchievementCompleteCount();
}

TaskStates TaskLists::getAchievementArray(AchievementFilter filter) const {
    using enum TaskStatus;
    const auto wanted = filter == AchievementFilter::finished ? std::array{claimable, finished}
                                                              : std::array{acceptable, inProgress};
    TaskStates matches = getTasks(TaskType::achievement);
    std::erase_if(matches, [&](const Task& task) { return !contains(wanted, task.status); });
    return matches;
}

TaskStates TaskLists::getMixAchievements() const {
    TaskStates rows;
    for (const uint32_t taskId : mixedAchievementIds_) {
        // A task deleted since the last sort is skipped, so there may be fewer rows than ids.
        if (const Task* task = getTaskServerData(taskId, TaskType::achievement)) rows.push_back(*task);
    }
    return rows;
}

void TaskLists::sortTask() {
    // The leading colons pick the free function; without them the name would mean this method,
    // which takes no arguments.
    for (auto& [type, list] : lists_) ::sortTask(list, false);
    TaskStates mixed =
        selectMixAchievement(getTasks(TaskType::achievement), *Vey_TaskConfigure::getInstance());
    ::sortTask(mixed, true);
    mixedAchievementIds_.clear();
    for (const Task& task : mixed) mixedAchievementIds_.push_back(task.taskId);
}

void TaskLists::replaceTasks(const TaskGetInfoReply& reply) {
    mixedAchievementIds_.clear();
    for (size_t i = 0; i < reply.lists.size(); ++i) {
        // Lists and types run in parallel: list i holds the tasks of type i.
        TaskStates& list = lists_[reply.types[i]];
        list.clear();
        // The first of each id; a list may hold thousands.
        std::unordered_set<uint32_t> kept;
        kept.reserve(reply.lists[i].size());
        for (const Task& task : reply.lists[i]) {
            // insert reports false for an id already seen, so later duplicates are dropped.
            if (kept.insert(task.taskId).second) list.push_back(task);
        }
        ::sortTask(list, false);
    }
}

void TaskLists::setTaskStatus(uint32_t taskId, TaskType type, TaskStatus status) {
    // Does nothing for a task that is not held; otherwise its progress value is carried over,
    // since updateTask overwrites the whole record.
    if (const Task* held = getTaskServerData(taskId, type)) updateTask({taskId, status, held->value}, type);
}

void TaskLists::updateTask(const Task& task, TaskType type) {
    TaskStates* list = valueAt(lists_, type);
    if (!list) return;
    // A new task goes to the end of the list, whatever its rank, and stays there until the next
    // sort.
    Task* held = findBy(*list, &Task::taskId, task.taskId);
    (held ? *held : list->emplace_back()) = task;
}

void TaskLists::deleteTaskByTaskId(uint32_t taskId, TaskType type) {
    if (TaskStates* list = valueAt(lists_, type))
        std::erase_if(*list, [&](const Task& task) { return task.taskId == taskId; });
}
