// The level race: the leading trainers by level, each with the reward of the place, and the player's own.
#pragma once

#include "Common/net/Wire.h"
#include "Game/player/data/RoleRecord.h"
#include "Game/player/data/Zan_RewardData.h"

/// One ranked trainer.
struct Zan_LevelMatchUnit {
    /// Kept, not shown.
    uint64_t roleExp = 0;
    uint16_t roleLevel = 0;
    /// Kept, not shown.
    uint8_t rankNum = 0;
    uint32_t roleID = 0;
    std::string roleName;
    Zan_RewardData reward;
    uint8_t sex = 0;
    uint8_t title = 0;
    uint32_t head = 0;

    void fields(auto& io) { io(roleExp, roleLevel, rankNum, roleID, roleName, reward, sex, title, head); }

    bool isMale() const { return sex == Sex::male; }
    /// The reward of the place as entries: the five amounts that are not 0, then each item and monster as
    /// it came.
    RewardValues rewards() const;
};

using LevelRankOpen = EmptyMessage<11959>;

struct LevelRankOpenReply {
    static constexpr MessageId id = 11960;
    uint32_t stopTime = 0;
    uint32_t endTime = 0;
    std::vector<Zan_LevelMatchUnit> units;
    uint32_t rankLength = 0;
    /// 0 while the player is not on the list.
    uint32_t myRank = 0;
    void fields(auto& io) { io(stopTime, endTime, units, rankLength, myRank); }
};

using LevelRankRefresh = EmptyMessage<11962>;

struct LevelRankRefreshReply {
    static constexpr MessageId id = 11963;
    std::vector<Zan_LevelMatchUnit> units;
    void fields(auto& io) { io(units); }
};
