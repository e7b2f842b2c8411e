#include "Game/homeland/data/Vey_HomeLandManager.h"

#include <unordered_map>

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/battle/data/Zan_NetStructFight.h"
#include "Game/homeland/data/openHomeHub.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/ui/Zan_Message.h"

namespace {

void applyLevels(Vey_HomeLandStateData* stage, const std::vector<HomeBuildingLevel>& levels) {
    for (const HomeBuildingLevel& entry : levels) {
        Vey_HomeLandFunctionData* building = stage ? stage->getFunction(entry.index) : nullptr;
        if (!building) {
            logInfo("the home has no building {} at this stage", entry.index);
            continue;
        }
        building->level = entry.level;
        building->maxLevel = entry.maxLevel;
    }
}

/// Ends the wait for a building or the stage to be raised; answers whether it was.
bool finishRaising(uint8_t result) {
    Zan_Message::removeALLMessage();
    if (result != homeSuccess) Zan_Message::showMessage(getText("20000521"));
    return result == homeSuccess;
}

// The prices stay as they first came.
void keepingPrices(Vey_HomeCirrusData& held, Vey_HomeCirrusData&& level) {
    level.needTiLi = held.needTiLi;
    level.needGold = held.needGold;
    held = std::move(level);
}

}  // namespace

Vey_HomeLandManager::Vey_HomeLandManager() {
    afterEachReply([this] { changes_.changed(); });
    listen(&Vey_HomeLandManager::sc_home_info);
    listen(&Vey_HomeLandManager::sc_home_build);
    listen(&Vey_HomeLandManager::sc_home_up_stage);
    listen(&Vey_HomeLandManager::sc_home_task_info);
    listen(&Vey_HomeLandManager::sc_home_task_operate);
    listen(&Vey_HomeLandManager::sc_home_bounty_task_info);
    listen(&Vey_HomeLandManager::sc_home_get_friend);
    listen(&Vey_HomeLandManager::sc_home_cirrus_info);
    listen(&Vey_HomeLandManager::sc_home_cirrus_fight);
}

// Buildings.

Vey_HomeLandStateData* Vey_HomeLandManager::getNowState() {
    return elementAt(tables_.stages, stage_ - 1);
}

Vey_HomeLandStateData* Vey_HomeLandManager::getFriendState() {
    return elementAt(friend_.stages, friend_.stage - 1);
}

void Vey_HomeLandManager::sc_home_info(const HomeInfoReply& reply) {
    stage_ = lastStage_ = reply.stage;
    applyLevels(getNowState(), reply.buildings);
    needBountyWinRate_ = reply.needBountyWinRate;
}

void Vey_HomeLandManager::sc_home_build(const HomeBuildResult& reply) {
    if (finishRaising(reply.result)) applyLevels(getNowState(), reply.buildings);
}

// The new stage comes with the next home info.
void Vey_HomeLandManager::sc_home_up_stage(const HomeUpStageResult& reply) {
    finishRaising(reply.result);
}

void Vey_HomeLandManager::cs_home_get_friend(uint32_t roleID) {
    visiting_.await(Zan_Message::usualWaitSeconds);
    friend_.roleID = roleID;
    send(HomeGetFriend{roleID});
}

void Vey_HomeLandManager::sc_home_get_friend(const HomeFriendReply& reply) {
    friend_.stage = reply.stage;
    friend_.answeredRoleID = friend_.roleID;
    applyLevels(getFriendState(), reply.buildings);
    if (!visiting_.end()) return;
    Zan_Message::removeALLMessage();
    openHomeHub(friend_.roleID);
}

// Bounty tasks.

std::vector<const GerData*> Vey_HomeLandManager::getTaskGerList() const {
    std::vector<const GerData*> monsters;
    for (const uint64_t uid : taskGerUIDs_) {
        if (const GerData* monster = Zan_GerManager::getInstance()->getGerDataByUID(uid))
            monsters.push_back(monster);
    }
    return monsters;
}

void Vey_HomeLandManager::replaceTasks(std::vector<Vey_HomeTaskData>& list,
                                       std::vector<Vey_HomeTaskData>&& tasks) {
    list = std::move(tasks);
    for (Vey_HomeTaskData& task : list)
        task.texts = tables_.getHomeTaskName(task.taskQuality, task.taskNameID);

    taskGerUIDs_.clear();
    for (const auto* held : {&tasks_, &bountyTasks_}) {
        for (const Vey_HomeTaskData& task : *held) {
            for (const uint64_t uid : task.gerUIDs) {
                if (uid != 0) taskGerUIDs_.push_back(uid);
            }
        }
    }
    mergeTasks();
}

void Vey_HomeLandManager::mergeTasks() {
    merged_.clear();
    mergedByID_.clear();
    merged_.reserve(tasks_.size() + bountyTasks_.size());
    mergedByID_.reserve(tasks_.size() + bountyTasks_.size());
    for (const Vey_HomeTaskData& task : tasks_) {
        merged_.push_back(&task);
        mergedByID_.try_emplace(task.taskTemplateID, &task);
    }
    // A shared task is left out only when the own list has its id.
    const size_t own = merged_.size();
    for (const Vey_HomeTaskData& task : bountyTasks_) {
        if (!mergedByID_.contains(task.taskTemplateID)) merged_.push_back(&task);
    }
    for (size_t index = own; index < merged_.size(); ++index)
        mergedByID_.try_emplace(merged_[index]->taskTemplateID, merged_[index]);
}

const Vey_HomeTaskData* Vey_HomeLandManager::findTask(int32_t taskID) const {
    const auto* found = valueAt(mergedByID_, taskID);
    return found ? *found : nullptr;
}

void Vey_HomeLandManager::removeTask(int32_t taskID) {
    const auto sameTask = [taskID](const Vey_HomeTaskData& task) { return task.taskTemplateID == taskID; };
    if (std::erase_if(bountyTasks_, sameTask) == 0) std::erase_if(tasks_, sameTask);
    mergeTasks();
}

void Vey_HomeLandManager::sc_home_task_info(HomeTaskInfoReply&& reply) {
    replaceTasks(tasks_, std::move(reply.value));
}

void Vey_HomeLandManager::sc_home_bounty_task_info(HomeBountyTaskInfoReply&& reply) {
    replaceTasks(bountyTasks_, std::move(reply.tasks));
    acceptNum_ = reply.acceptNum;
    acceptMax_ = reply.acceptMax;
}

void Vey_HomeLandManager::cs_home_task_operate(HomeTaskOperation operation, int taskID, uint32_t roleID,
                                               const std::vector<uint64_t>& gerUIDs) {
    send(HomeTaskOperate{operation, taskID, {gerUIDs.rbegin(), gerUIDs.rend()}, roleID});
}

// The other results are for the window that asked.
void Vey_HomeLandManager::sc_home_task_operate(const HomeTaskOperateResult& reply) {
    if (reply.result != homeTaskChanceTooLow) return;
    Zan_Message::showMessage(format("成功率大于%d才能接受悬赏任务!", needBountyWinRate_));
}

// The Moteng.

void Vey_HomeLandManager::cs_home_cirrus_info2(int index) {
    motengLayer_ = index;
    motengAsked_.await(Zan_Message::usualWaitSeconds);
    cs_home_cirrus_info();
}

// A reply may hold thousands of levels, each of which is looked for among those held. Most stand where the
// held level of their place stands, as a server sends them in level order: those are found without the
// index, which is built only once one is not.
void Vey_HomeLandManager::sc_home_cirrus_info(HomeCirrusInfoReply&& reply) {
    // The home page asks for them each time it shows again, as when a fight's 再战 leaves the battle: that
    // answer leaves the wait box of the fight asked for.
    if (motengAsked_.end()) Zan_Message::removeALLMessage();
    std::unordered_map<int32_t, size_t> places;
    for (size_t at = 0; at < reply.value.size(); ++at) {
        Vey_HomeCirrusData& level = reply.value[at];
        if (at < cirrusList_.size() && cirrusList_[at].cirrusIndex == level.cirrusIndex) {
            keepingPrices(cirrusList_[at], std::move(level));
            continue;
        }
        if (places.empty()) {
            places.reserve(cirrusList_.size() + reply.value.size() - at);
            for (size_t index = cirrusList_.size(); index-- > 0;)
                places[cirrusList_[index].cirrusIndex] = index;
        }
        const auto [place, added] = places.try_emplace(level.cirrusIndex, cirrusList_.size());
        if (!added) {
            keepingPrices(cirrusList_[place->second], std::move(level));
            continue;
        }
        // Room once for all that may follow, where each new level moved every held one as the list grew.
        if (cirrusList_.capacity() == cirrusList_.size())
            cirrusList_.reserve(cirrusList_.size() + reply.value.size() - at);
        cirrusList_.push_back(std::move(level));
    }
}

void Vey_HomeLandManager::cs_home_cirrus_fight(int index) {
    fighting_.await(Zan_Message::usualWaitSeconds);
    foughtLayer_ = index;
    send(HomeCirrusFight{index});
}

// A fight fought after the player has stopped waiting shows in the levels that the Moteng asks for next.
void Vey_HomeLandManager::sc_home_cirrus_fight(const HomeCirrusFightResult& reply) {
    if (!fighting_.end()) return;
    Zan_Message::removeALLMessage();
    if (!reply.wasFought()) return Zan_Message::showMessage("发生错误");
    startBattle(FightKind::homeland, {.fight = Zan_NetStructFight().sc_fight_request(reply.fight)});
}

void Vey_HomeLandManager::cs_home_cirrus_operate(MotengOperation operation, int index, uint64_t gerID) {
    Zan_Message::showWait();
    send(HomeCirrusOperate{operation, index, gerID});
}
