// What a campaign fight paid, and how the trainer stood before it, for the result window to compare.
#pragma once

#include "Game/player/data/Vey_RewardInfo.h"

struct FightGerExp {
    /// The line-up slot plus 1.
    int8_t position = 0;
    uint32_t exp = 0;
    uint8_t levelUp = 0;

    bool levelledUp() const { return levelUp == 1; }
    void fields(auto& io) { io(position, exp, levelUp); }
};

/// An item or a monster.
struct FightDrop {
    static constexpr int16_t monsterCount = -1;

    uint16_t typeID = 0;
    uint16_t level = 0;
    uint16_t rank = 0;
    int16_t count = 0;

    bool isMonster() const { return count == monsterCount; }
    bool operator==(const FightDrop&) const = default;
};

struct p_reward {
    /// Without it nothing follows on the wire.
    bool present = false;
    uint32_t coin = 0;
    /// `extraExp` included.
    uint32_t roleExp = 0;
    std::vector<FightGerExp> gerExpList;
    uint32_t amount3 = 0;
    std::vector<Zan_ItemView> itemDrops;
    std::vector<Zan_GerView> gerDrops;
    uint32_t extraExp = 0;
    /// Only some replies carry it, behind the reward: `io(fight, reward, reward.stars)`.
    uint8_t stars = 0;

    // Set by Zan_NetStructFight.

    /// -1 after a defeat.
    int16_t levelBefore = 0;
    int64_t expBefore = 0;
    int32_t energyBefore = 0;
    int32_t discoveryBefore = 0;
    /// The dungeon's best score so far. Only a positive one allows skipping a campaign fight.
    int32_t callerValue = 0;

    /// The items, then the monsters.
    std::vector<FightDrop> dropList() const;

    void fields(auto& io) {
        std::optional<int16_t> presence = present;
        io(presence);
        present = presence > 0;
        if (present) gainFields(io);
    }

    void gainFields(auto& io) {
        io(coin, roleExp, wire::counted<int16_t>(gerExpList), amount3);
        io(wire::counted<int16_t>(itemDrops), wire::counted<int16_t>(gerDrops), extraExp);
    }
};
