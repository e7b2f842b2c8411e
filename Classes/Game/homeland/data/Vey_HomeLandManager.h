// The player's home (its stage and buildings, the bounty tasks and the Moteng) and the friend's home last
// visited. It tells no window: one that listens to the same reply finds the lists already updated.
#pragma once

#include <unordered_map>

#include "Common/Singleton.h"
#include "Common/StoreChanges.h"
#include "Common/net/Messaging.h"
#include "Game/homeland/data/HomeMessages.h"
#include "Game/ui/PendingRequest.h"

struct GerData;

struct Vey_HomeLandFriendInfo {
    /// Set by the request, so before the rest has come.
    uint32_t roleID = 0;
    /// Whose home the stage and the levels are: 0 until the first visit is answered.
    uint32_t answeredRoleID = 0;
    int stage = 0;
    std::vector<Vey_HomeLandStateData> stages;
};

class Vey_HomeLandManager : public Singleton<Vey_HomeLandManager>, private MessageListener {
public:
    Vey_HomeLandManager();

    /// Tells of every change to the homeland, whichever message made it.
    StoreChanges& changes() { return changes_; }

    // Buildings.

    int getStage() const { return stage_; }
    int getLastStage() const { return lastStage_; }
    void setLastStage(int stage) { lastStage_ = stage; }
    const std::vector<Vey_HomeLandStateData>& getStateList() const { return tables_.stages; }
    /// Null for a stage that the table lacks.
    Vey_HomeLandStateData* getNowState();
    /// The same, and null before the first visit.
    Vey_HomeLandStateData* getFriendState();
    const Vey_HomeLandFriendInfo& getFrindInfo() const { return friend_; }

    // Bounty tasks.

    const std::vector<Vey_HomeTaskData>& getTaskList() const { return tasks_; }
    const std::vector<Vey_HomeTaskData>& getBountyTaskList() const { return bountyTasks_; }
    /// The own tasks, then the shared ones that are not among them.
    const std::vector<const Vey_HomeTaskData*>& getMergedTasks() const { return merged_; }
    /// The first of the merged tasks with that id; null once the task is in neither list.
    const Vey_HomeTaskData* findTask(int32_t taskID) const;
    /// Takes out a task that has expired, from the shared list if it is there, else from the own.
    void removeTask(int32_t taskID);
    /// The player's monsters that are out on a task, once for each list that has it.
    std::vector<const GerData*> getTaskGerList() const;
    /// How many shared tasks the player has accepted today, and may.
    int getAcceptNum() const { return acceptNum_; }
    int getAcceptMax() const { return acceptMax_; }
    /// The chance of success, in per cent, that must be exceeded to accept one.
    int getNeedDountyWinRate() const { return needBountyWinRate_; }

    // The Moteng.

    const std::vector<Vey_HomeCirrusData>& getCirrusList() const { return cirrusList_; }
    const std::vector<Vey_MotengConfig>& getMotengConfigList() const { return tables_.motengLevels; }
    /// The level whose production screen was asked for.
    int getMotengLayer() const { return motengLayer_; }
    void setMotengLayer(int index) { motengLayer_ = index; }
    /// The level of the last fight.
    int getMotengLayer2() const { return foughtLayer_; }
    void setMotengLayer2(int index) { foughtLayer_ = index; }

    // Requests.

    void cs_home_info() { send(HomeInfo{}); }
    void cs_home_build(int index) { send(HomeBuild{index}); }
    void cs_home_up_stage() { send(HomeUpStage{}); }
    void cs_home_task_info() { send(HomeTaskInfo{}); }
    void cs_home_task_operate(HomeTaskOperation operation, int taskID, uint32_t roleID,
                              const std::vector<uint64_t>& gerUIDs);
    void cs_home_bounty_task_info() { send(HomeBountyTaskInfo{}); }
    void cs_home_cirrus_info() { send(HomeCirrusInfo{}); }

    // Requests that show the wait box.

    /// The friend's hub opens only while the player waits for it; a late reply updates the friend's home.
    void cs_home_get_friend(uint32_t roleID);
    void cs_home_cirrus_info2(int index);
    /// The fight starts only while the player waits for it.
    void cs_home_cirrus_fight(int index);
    /// Its reply is the production screen's to handle.
    void cs_home_cirrus_operate(MotengOperation operation, int index, uint64_t gerID);

private:
    void replaceTasks(std::vector<Vey_HomeTaskData>& list, std::vector<Vey_HomeTaskData>&& tasks);
    void mergeTasks();

    void sc_home_info(const HomeInfoReply& reply);
    void sc_home_build(const HomeBuildResult& reply);
    void sc_home_up_stage(const HomeUpStageResult& reply);
    void sc_home_get_friend(const HomeFriendReply& reply);
    void sc_home_task_info(HomeTaskInfoReply&& reply);
    void sc_home_task_operate(const HomeTaskOperateResult& reply);
    void sc_home_bounty_task_info(HomeBountyTaskInfoReply&& reply);
    void sc_home_cirrus_info(HomeCirrusInfoReply&& reply);
    void sc_home_cirrus_fight(const HomeCirrusFightResult& reply);

    /// Its stages also hold the levels of the player's buildings.
    HomeTables tables_ = HomeTables::load();
    Vey_HomeLandFriendInfo friend_{.stages = tables_.stages};
    PendingRequest visiting_;
    int stage_ = 1;
    int lastStage_ = 1;

    std::vector<Vey_HomeTaskData> tasks_;
    std::vector<Vey_HomeTaskData> bountyTasks_;
    /// Both lists as one, and by id, made again whenever either changes: rows look their tasks up as
    /// they scroll into view and every second.
    std::vector<const Vey_HomeTaskData*> merged_;
    std::unordered_map<int32_t, const Vey_HomeTaskData*> mergedByID_;
    std::vector<uint64_t> taskGerUIDs_;
    int acceptNum_ = 0;
    int acceptMax_ = 0;
    int needBountyWinRate_ = 0;

    std::vector<Vey_HomeCirrusData> cirrusList_;
    int motengLayer_ = 0;
    /// The Moteng's levels asked for with the wait box; the home page also asks for them without one.
    PendingRequest motengAsked_;
    int foughtLayer_ = 0;
    PendingRequest fighting_;
    StoreChanges changes_;
};
