// How a feature shows a fight:
//
//     startBattle(FightKind::huLao, {.fight = reply.fight, .rewardNumbers = {reply.coin, reply.reputation}});
#pragma once

#include "Game/battle/data/FightRecord.h"
#include "Game/battle/data/FightReward.h"
#include "Game/player/data/RewardTempleteValue.h"

/// The outcome of an arena or world king fight.
struct p_result_ranking {
    struct Opponent {
        uint32_t roleID = 0;
        std::string name;
        /// 0 hides the level.
        int level = 0;
        /// The arena's place.
        int roleRank = 0;
    };

    /// Not 0 for a victory.
    int8_t result = 0;
    Opponent target;
    /// 0 after a defeat.
    uint16_t newRank = 0;
    uint16_t oldRank = 0;

    // The world king's alone.
    uint32_t reputation = 0;
    /// The player's streak in the refreshed fighter list, and after this fight.
    uint16_t listedStreak = 0;
    uint16_t streak = 0;
    /// The opponent's, which this fight ended.
    uint16_t endedStreak = 0;
};

/// Whom the replay button asks. Any other type calls the record's `replayHandler`.
enum class ReplayType : uint8_t {
    mail = 0,
    /// The button only closes these two.
    unrepeatable1 = 1,
    unrepeatable2 = 2,
    championship = 3,
    unionWar = 5,
    huaRong = 6,
    karos = 7,
    galactica = 8,
    none = 255,
};

/// A fight, and whatever its scene and result window show beside it. A feature sets what it has.
struct BattleSetup {
    struct Names {
        std::string opponent;
        std::string own;
    };

    sc_fight fight;
    std::optional<p_reward> reward;
    std::optional<p_result_ranking> ranking;
    std::array<uint32_t, 2> rewardNumbers{};
    RewardValues rewardArray;
    uint32_t leftNum = 0;

    std::optional<Names> names;
    /// Shown when 1 or more.
    uint16_t dungeonId = 0;
    /// Empty for the usual one.
    std::string background;
    bool firstFailed = false;
    /// A dungeon of the story, which its result window can challenge again.
    bool repeatable = false;

    // The opponent of a free fight; the stone war also has the target and the position.
    uint32_t roleId = 0;
    uint32_t targetId = 0;
    uint8_t position = 0;

    uint64_t replayID = 0;
    uint8_t table = 0;
    ReplayType replayType = ReplayType::none;

    /// The scene comes in from the right instead of at once.
    bool slideIn = false;
};

/// Pushes the battle scene.
void startBattle(FightKind kind, BattleSetup battle);
