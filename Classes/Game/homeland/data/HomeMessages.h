// The home's messages: its buildings, its bounty tasks and the Moteng.
#pragma once

#include "Game/battle/data/FightRecord.h"
#include "Game/homeland/data/Vey_HomeTaskData.h"
#include "Game/player/data/Vey_RewardInfo.h"

/// The result of a building, stage, task or production request that went through.
inline constexpr uint8_t homeSuccess = 1;

// Buildings.

struct HomeBuildingLevel {
    /// In the stage's list, from 1.
    int32_t index = 0;
    int32_t level = 0;
    int32_t maxLevel = 0;
    Vey_RewardInfo reward;
    void fields(auto& io) { io(index, level, maxLevel, reward); }
};

using HomeInfo = EmptyMessage<20801>;

struct HomeInfoReply {
    static constexpr MessageId id = 20802;
    uint8_t stage = 0;
    std::vector<HomeBuildingLevel> buildings;
    int32_t needBountyWinRate = 0;
    void fields(auto& io) { io(stage, buildings, needBountyWinRate); }
};

/// By the building's index.
using HomeBuild = ValueMessage<20803, int32_t>;

struct HomeBuildResult {
    static constexpr MessageId id = 20804;
    uint8_t result = 0;
    std::vector<HomeBuildingLevel> buildings;
    void fields(auto& io) {
        io(result);
        if (result == homeSuccess) io(buildings);
    }
};

using HomeUpStage = EmptyMessage<20805>;
using HomeUpStageResult = ResultMessage<20806>;

/// By role id.
using HomeGetFriend = ValueMessage<20809, uint32_t>;

struct HomeFriendReply {
    static constexpr MessageId id = 20810;
    uint8_t stage = 0;
    std::vector<HomeBuildingLevel> buildings;
    void fields(auto& io) { io(stage, buildings); }
};

// Bounty tasks.

using HomeTaskInfo = EmptyMessage<20811>;
using HomeTaskInfoReply = ValueMessage<20812, std::vector<Vey_HomeTaskData>>;

/// Starting a friend's task accepts it.
enum class HomeTaskOperation : uint8_t { start = 1, share = 2, stop = 3 };

struct HomeTaskOperate {
    static constexpr MessageId id = 20813;
    HomeTaskOperation operation{};
    int32_t taskID = 0;
    /// The last slot first.
    std::vector<uint64_t> gerUIDs;
    /// The task's role id; when accepting, its owner's.
    uint32_t roleID = 0;
    void fields(auto& io) { io(operation, taskID, gerUIDs, roleID); }
};

using HomeTaskOperateResult = ResultMessage<20814>;
inline constexpr uint8_t homeTaskChanceTooLow = 5;

using HomeBountyTaskInfo = EmptyMessage<20816>;

struct HomeBountyTaskInfoReply {
    static constexpr MessageId id = 20817;
    std::vector<Vey_HomeTaskData> tasks;
    int32_t acceptNum = 0;
    int32_t acceptMax = 0;
    void fields(auto& io) { io(tasks, acceptNum, acceptMax); }
};

// The Moteng.

enum class MotengState : uint8_t { unconquered = 0, conquered = 1, previousUnconquered = 3 };
enum class MotengCost : uint8_t { none = 0, energy = 1, diamonds = 2 };

/// One level of the Moteng, and what is being produced on it.
struct Vey_HomeCirrusData {
    int32_t cirrusIndex = 0;
    int32_t needRoleLevel = 0;
    /// Of the Moteng as a building.
    int32_t needCirrusLevel = 0;
    MotengState isWin = MotengState::unconquered;
    /// When the production ends, and who works on it; 0 while there is none.
    uint32_t timeStamp = 0;
    uint64_t gerID = 0;
    MotengCost costType = MotengCost::none;
    /// What it has gathered so far.
    Zan_RewardData reward;
    /// The price of a production in energy, and in diamonds.
    int32_t needTiLi = 0;
    int32_t needGold = 0;

    void fields(auto& io) {
        io(cirrusIndex, needRoleLevel, needCirrusLevel, isWin, timeStamp, gerID, costType, reward);
        io(needTiLi, needGold);
    }
};

using HomeCirrusInfo = EmptyMessage<20818>;
using HomeCirrusInfoReply = ValueMessage<20819, std::vector<Vey_HomeCirrusData>>;

/// By the level's index.
using HomeCirrusFight = ValueMessage<20820, int32_t>;

struct HomeCirrusFightResult {
    static constexpr MessageId id = 20821;
    uint8_t result = 0;
    sc_fight fight;

    bool wasFought() const { return result <= 1; }
    void fields(auto& io) {
        io(result);
        if (wasFought()) io(wire::Unused{2}, fight);
    }
};

/// Collecting also stops a production that is still running.
enum class MotengOperation : int32_t { startWithEnergy = 1, startWithDiamonds = 2, collect = 3 };

struct HomeCirrusOperate {
    static constexpr MessageId id = 20822;
    MotengOperation operation{};
    int32_t cirrusIndex = 0;
    uint64_t gerID = 0;
    void fields(auto& io) { io(operation, cirrusIndex, gerID); }
};

using HomeCirrusOperateResult = ResultMessage<20823>;
