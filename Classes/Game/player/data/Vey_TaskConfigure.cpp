/*
 * Loads the task table once, at construction, and answers lookups by id or type from it. Each row
 * reads itself from its node, along with its condition and rewards. Lookups hand out pointers into
 * the table's own vector, which stays unchanged after loading, so they hold as long as the table
 * does.
 */
#include "Game/player/data/Vey_TaskConfigure.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/xml/Table.h"

constexpr uint16_t unionCoinItem = 20026;

void Vey_TaskCondition::init(const Zan_XmlNode& node) {
    node.read("type", type).read("target", target).read("showType", showType);
    value = static_cast<uint64_t>(node.get<int32_t>("value"));
}

void Vey_TaskReward::init(const Zan_XmlNode& node) {
    node.read("typeid", typeID).read("value", value).read("rewardType", rewardType);
}

RewardTempleteValue Vey_TaskReward::templateValue() const {
    return {isMonster() ? RewardKind::monster : RewardKind::item, typeID, value};
}

void Vey_TaskData::init(const Zan_XmlNode& node) {
    node.read("id", id).read("type", type).read("name", name).read("quality", quality);
    node.read("description", description).read("changePage", changePage).read("Icon", icon);
    const Zan_XmlNode* child = node.findChild("condition");
    // A row without a condition child holds the condition's attributes itself; its `type` then
    // serves both the task and the condition.
    condition.init(child ? *child : node);
    rewards = node.rows<Vey_TaskReward>("rewards|reward");
}

RewardValues Vey_TaskData::rewardValues() const {
    RewardValues values;
    for (const Vey_TaskReward& reward : rewards) values.push_back(reward.templateValue());
    return values;
}

std::vector<Vey_TaskReward> Vey_TaskData::shownRewards(bool isInUnion) const {
    std::vector<Vey_TaskReward> shown = rewards;
    // Filters the copy, so the table keeps the union coins for later calls.
    if (!isInUnion) std::erase_if(shown, [](const auto& reward) { return reward.typeID == unionCoinItem; });
    return shown;
}

TaskTable::TaskTable() {
    const Zan_XmlNode root = readTable("xml/task.xml");
    if (root.name.empty()) logInfo("[Error]:load xml/task.xml failed");
    // With any other root the table stays empty: lookups by id give null, those by type an empty
    // list.
    if (root.name == "task") tasks_ = root.rows<Vey_TaskData>("task");
}

const Vey_TaskData* TaskTable::getTaskDataById(uint32_t id) const {
    return findBy(tasks_, &Vey_TaskData::id, id);
}

std::vector<const Vey_TaskData*> TaskTable::getTaskByType(int type) const {
    std::vector<const Vey_TaskData*> matches;
    for (const Vey_TaskData& task : tasks_) {
        if (task.type == type) matches.push_back(&task);
    }
    return matches;
}
