// One stage that can be fought: a row of a chapter file or of the Hua Rong floors, and the player's
// standing in it.
#pragma once

#include <array>
#include <optional>

#include "Common/xml/Zan_XmlNode.h"

struct Zan_DungeonData {
    /// Unique over the campaign, and consecutive in it.
    uint16_t id = 0;
    /// Its place in the chapter, from 1.
    uint16_t number = 0;
    std::string name;
    /// The dungeon that must be passed first.
    uint16_t activeNeedPass = 0;
    uint16_t costEnergy = 0;
    /// Fights allowed in a day.
    uint16_t maxTimes = 0;
    /// The enemy's monster templates by slot; 0 for an empty one.
    std::array<uint16_t, 6> generals{};
    int32_t coin = 0;
    int32_t expRole = 0;
    /// For each monster of the line-up.
    int32_t expGeneral = 0;
    uint16_t dropItem1 = 0;
    uint16_t dropItem2 = 0;
    /// Six characters; a '1' marks the monster in that slot as a boss.
    std::string bossPosition;
    /// The courage that a Hua Rong route gives.
    int32_t addMorale = 0;
    /// The monster template whose card pictures the dungeon.
    int32_t dungeonIcon = 0;
    uint16_t dungeonLevel = 0;

    /// 0 until the dungeon is won.
    uint8_t bestScore = 0;
    /// Fights left today.
    int16_t leftTime = 0;
    bool isCanTouch = false;

    /// From a chapter file, as far as the attributes are in their usual order.
    void init(const Zan_XmlNode& node);
    /// From a chapter file, in any order; without the enemies.
    void initByName(const Zan_XmlNode& node);
    void initHuaRongFloor(const Zan_XmlNode& node);
};

/// A dungeon of an encounter found on the adventure.
struct Zan_ExpDungeonData : Zan_DungeonData {
    static constexpr int8_t cleared = 0;
    static constexpr int8_t unreported = 100;

    /// One of the two above, or the server's value for the dungeon that is open next.
    int8_t state = unreported;
};

/// A chapter's dungeons in file order; none when it has no file, which is no fault: the id may be a server's.
std::optional<std::vector<Zan_DungeonData>> readChapterDungeons(uint16_t chapterId);
/// The same as the dungeon map reads them.
std::vector<Zan_DungeonData> readChapterDungeonsByName(uint16_t chapterId);
