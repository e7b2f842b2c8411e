// The Hua Rong run: its tables, the player's climb and the daily rankings.
#pragma once

#include "Game/pve/data/Zan_DungeonData.h"

/// One entry of a ranking.
struct Zan_EventRole {
    std::string name;
    /// Floors passed.
    uint16_t sore = 0;
    int32_t roleID = 0;
    void fields(auto& io) { io(name, sore, roleID); }
};

struct HuaRongTables {
    /// The difficulties, which count from 1.
    static constexpr size_t stars = 4;
    static constexpr size_t rewardedRanks = 10;

    std::vector<Zan_DungeonData> floors;
    std::array<std::array<std::string, rewardedRanks>, stars> rankRewards;

    static HuaRongTables load();

    const Zan_DungeonData* getDungeonByID(uint16_t id) const;
    /// Both indexes count from 0. Empty where the table has no entry.
    std::string getReward(int starIndex, int rankIndex) const;
};

struct Zan_EventData2 : HuaRongTables {
    static constexpr size_t routes = 3;
    /// The last fight's result in a run that may go on.
    static constexpr uint8_t mayGoOn = 2;

    std::string name;
    /// Server time of the opening; 0 while the event is open.
    int32_t beginTime = 0;
    /// Lives left today.
    uint8_t challengeTimes = 0;
    int16_t bestScore = 0;
    /// 0 or less when not ranked.
    int16_t rank = 0;

    uint8_t star = 0;
    /// Today's difficulty is fixed.
    bool isSelected = false;
    /// The difficulty that the window has chosen, until it is confirmed.
    uint8_t selectedDiffcult = 0;

    /// The floor that the run stands on; 0 without a run.
    uint16_t curDungeonNum = 0;
    /// The dungeons of the floor's routes.
    std::array<uint16_t, routes> dungeonIDs{};
    /// Bought bonuses in per cent.
    uint16_t attackAdd = 0;
    uint16_t hpAdd = 0;
    /// Courage, which buys them.
    uint32_t morale = 0;
    /// Not 0 while a pass reward waits to be claimed.
    uint16_t isHaveSyccReward = 0;
    uint8_t lastFightResult = 0;

    /// Either unlocks the automatic battle.
    uint8_t vipNeed = 0;
    uint16_t levelNeed = 0;

    /// The rankings last received, and their stars.
    uint8_t curStar = 0;
    std::vector<Zan_EventRole> todayList;
    uint8_t lastStar = 0;
    std::vector<Zan_EventRole> yesterdayList;
};
