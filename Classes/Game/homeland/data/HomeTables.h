// The tables under "xml/home/": the home's stages and their buildings, the names of bounty tasks, and the
// levels of the Moteng, the magic vine.
#pragma once

#include <array>
#include <map>

#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/RewardTempleteValue.h"

/// One thing that raising a building or a stage needs.
struct Vey_HomeLandFunctionUpdateNeed {
    /// An item template and an amount, or a building's index and a level.
    int16_t type = 0;
    int32_t num = 0;
    bool isBuild = false;
};

/// One level of a building.
struct Vey_HomeLandFunctionLevel {
    int32_t level = 1;
    /// A layout under "ccbfiles/".
    std::string functionFile;
    /// For the step up from this level.
    std::vector<Vey_HomeLandFunctionUpdateNeed> updateNeed;

    void init(const Zan_XmlNode& node);
};

/// Every stage has its buildings in this order.
namespace HomeBuilding {
inline constexpr int taskHall = 1;
inline constexpr int goldFactory = 2;
inline constexpr int moteng = 3;
}  // namespace HomeBuilding

/// One building of a stage.
struct Vey_HomeLandFunctionData {
    int32_t type = 1;
    std::string functionName;
    std::vector<Vey_HomeLandFunctionLevel> levelData;
    /// These two come from the server.
    int32_t level = 1;
    int32_t maxLevel = 0;
    /// What its widget last showed, by which that notices a level-up.
    int32_t lastLevel = 0;

    void init(const Zan_XmlNode& node);
    /// Null for a level that the table lacks.
    const Vey_HomeLandFunctionLevel* getLevelRow(int64_t rowLevel) const;
};

/// One stage of the home.
struct Vey_HomeLandStateData {
    int32_t state = 0;
    /// A layout under "ccbfiles/".
    std::string background;
    std::vector<Vey_HomeLandFunctionData> functions;
    /// For the step up from this stage.
    std::vector<Vey_HomeLandFunctionUpdateNeed> updateNeed;

    void init(const Zan_XmlNode& node);
    /// The index counts from 1. Null when there is no such building.
    Vey_HomeLandFunctionData* getFunction(int64_t index);
    const Vey_HomeLandFunctionData* getFunction(int64_t index) const;
};

struct p_moteng_reward {
    RewardKind rewardType = RewardKind::none;
    /// A template.
    uint16_t rewardValue = 0;
    uint32_t rewardNum = 0;

    void init(const Zan_XmlNode& node);
};

/// One level of the Moteng.
struct Vey_MotengConfig {
    /// The level and the monsters that are recommended.
    int32_t miniLv = 0;
    std::array<int32_t, 6> gerTypeIDs{};
    std::vector<p_moteng_reward> probablyRewards;
    std::vector<p_moteng_reward> productRewards;

    void init(const Zan_XmlNode& node);
};

struct HomeTaskTexts {
    std::string name;
    std::string name2;
    std::string description;
};

struct HomeTables {
    /// Stage n is at position n - 1, and so is Moteng level n.
    std::vector<Vey_HomeLandStateData> stages;
    std::vector<Vey_MotengConfig> motengLevels;
    /// By quality, then by name id.
    std::map<int, std::map<int, HomeTaskTexts>> taskTexts;

    static HomeTables load();

    /// Empty texts when the table has none.
    HomeTaskTexts getHomeTaskName(int quality, int nameID) const;
};
