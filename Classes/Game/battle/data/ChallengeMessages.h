// The replies to a campaign and an explore challenge, which Zan_NetStructFight acts on.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/battle/data/FightReward.h"

struct BattleChallengeReply {
    static constexpr MessageId id = 10207;
    enum : uint8_t { fought = 1, noTriesLeft = 2, noEnergy = 3, chapterLocked = 4 };

    uint8_t result = 0;
    sc_fight fight;
    p_reward reward;

    void fields(auto& io) {
        io(result, wire::Unused{2});
        if (result == fought) io(fight, reward, reward.stars);
    }
};

struct ExploreChallengeReply {
    static constexpr MessageId id = 10508;
    enum : uint8_t { fought = 1, noEnergy = 2 };

    uint8_t result = 0;
    sc_fight fight;
    p_reward reward;
    /// The encounter's state, which not every server sends.
    std::optional<uint8_t> state;

    void fields(auto& io) {
        io(result, wire::Unused{2});
        if (result == fought) io(fight, reward, state);
    }
};

inline constexpr ResultText exploreChallengeFailures[] = {
    {3, "决斗成功不能再决斗"},
    {4, "该关卡未激活，请完成前面的关卡"},
    {5, "训练师您不拥有该关卡"},
};
