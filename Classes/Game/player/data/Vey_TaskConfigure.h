// "xml/task.xml": how each task is presented, and where its "go" button leads.
#pragma once

#include "Common/Singleton.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/RewardTempleteValue.h"

struct Vey_TaskCondition {
    /// The server's business, except that the achievements of one chain share it.
    uint16_t type = 0;
    uint16_t target = 0;
    /// The amount to reach.
    uint64_t value = 0;
    uint16_t showType = 0;

    void init(const Zan_XmlNode& node);
    bool showsProgress() const { return showType == 2; }
};

struct Vey_TaskReward {
    uint16_t typeID = 0;
    /// The count.
    uint32_t value = 0;
    uint16_t rewardType = 0;

    void init(const Zan_XmlNode& node);
    bool isMonster() const { return rewardType == 1; }
    RewardTempleteValue templateValue() const;
};

struct Vey_TaskData {
    uint32_t id = 0;
    int type = 0;
    std::string name;
    int quality = 0;
    std::string description;
    /// The function type that "go" opens; 0 for none.
    int changePage = 0;
    std::string icon;
    Vey_TaskCondition condition;
    std::vector<Vey_TaskReward> rewards;

    void init(const Zan_XmlNode& node);
    RewardValues rewardValues() const;
    /// What a task's row shows: union coins only to a member of a union.
    std::vector<Vey_TaskReward> shownRewards(bool isInUnion) const;
};

class TaskTable {
public:
    TaskTable();

    /// In file order.
    const std::vector<Vey_TaskData>& tasks() const { return tasks_; }
    /// The first with the id, or null.
    const Vey_TaskData* getTaskDataById(uint32_t id) const;
    std::vector<const Vey_TaskData*> getTaskByType(int type) const;

private:
    std::vector<Vey_TaskData> tasks_;
};

class Vey_TaskConfigure : public Singleton<Vey_TaskConfigure>, public TaskTable {
public:
    static void destoryInstance() { destroyInstance(); }
};
