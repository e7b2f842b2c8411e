// The campaign's progress as the server tells it: how far the player is, one dungeon, one chapter.
#pragma once

#include <cstdint>
#include <vector>

#include "Common/Lookup.h"

struct Vey_ChapterProgress {
    uint8_t type = 0;
    uint16_t dungeonId = 0;
    uint16_t chapterId = 0;
    uint16_t dungeonCount = 0;

    void fields(auto& io) { io(type, dungeonId, chapterId, dungeonCount); }
};

struct Vey_DungeonInfo {
    static constexpr uint8_t topScore = 3;

    uint16_t dungeonID = 0;
    /// Tries left today.
    uint16_t restTimes = 0;
    /// In stars; 0 until the dungeon is passed.
    uint8_t bestScore = 0;
    uint16_t resetTimes = 0;

    void fields(auto& io) { io(dungeonID, restTimes, bestScore, resetTimes); }
};

struct Vey_BattleInfo {
    /// The campaign's own note of when it asked for the chapter.
    uint32_t lastRequestTime = 0;
    uint8_t type = 0;
    uint16_t chapterId = 0;
    uint8_t perfect = 0;
    std::vector<Vey_DungeonInfo> dungeonInfoList;
    uint16_t totalDungeon = 0;
    int16_t starRewarded = 0;

    void fields(auto& io) { io(type, chapterId, perfect, dungeonInfoList, totalDungeon, starRewarded); }

    Vey_DungeonInfo* queryDungeonInfoByDungeonId(uint16_t id) {
        return findBy(dungeonInfoList, &Vey_DungeonInfo::dungeonID, id);
    }
    const Vey_DungeonInfo* queryDungeonInfoByDungeonId(uint16_t id) const {
        return findBy(dungeonInfoList, &Vey_DungeonInfo::dungeonID, id);
    }

    /// The chapter's grade: 3 with every dungeon at the top score, 2 with every dungeon passed, else 1.
    int getBattleStar() const;
};
