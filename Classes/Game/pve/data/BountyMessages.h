// The messages of the bounty dungeons.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/player/data/Vey_RewardInfo.h"

/// The player's state of one boss. Each flag is set when it is 1.
struct Vey_BountyUnit {
    int16_t chapterID = 0;
    int8_t isOPended = 0;
    int8_t isPassed = 0;
    int8_t isGetReward = 0;

    bool isOpen() const { return isOPended == 1; }
    bool isDefeated() const { return isPassed == 1; }
    void fields(auto& io) { io(chapterID, isOPended, isPassed, isGetReward); }
};

using BountySelfInfo = EmptyMessage<15303>;

struct BountySelfInfoReply {
    static constexpr MessageId id = 15304;
    int8_t restTimes = 0;
    int8_t allreadyBuyTimes = 0;
    /// Which of the three dungeons the player faces.
    int8_t type = 0;
    std::vector<Vey_BountyUnit> units;
    /// The price in diamonds of each further challenge.
    std::vector<uint16_t> buyCosts;
    /// Server time until which all this holds.
    uint32_t freshTime = 0;
    void fields(auto& io) { io(restTimes, allreadyBuyTimes, type, units, buyCosts, freshTime); }
};

struct BountyChallenge {
    static constexpr MessageId id = 15306;
    int16_t chapterID = 0;
    void fields(auto& io) { io(chapterID); }
};

struct BountyChallengeResult {
    static constexpr MessageId id = 15307;
    uint8_t result = 0;
    sc_fight fight;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(wire::Unused{2}, fight);
    }
};

inline constexpr ResultText bountyChallengeFailures[] = {
    {2, "不能挑战这个关卡"},
    {3, "该boss已死"},
    {4, "没有挑战次数了"},
};

using BountyBuyTimes = EmptyMessage<15308>;
using BountyBuyTimesResult = ResultMessage<15309>;

inline constexpr ResultText bountyBuyTimesFailures[] = {
    {2, "消耗品不足"},
    {3, "购买次数已用尽"},
};

struct BountyGetReward {
    static constexpr MessageId id = 15310;
    int16_t rewardID = 0;
    void fields(auto& io) { io(rewardID); }
};

struct BountyGetRewardResult {
    static constexpr MessageId id = 15311;
    uint8_t result = 0;
    std::vector<Vey_RewardInfo> rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewards);
    }
};

inline constexpr ResultText bountyGetRewardFailures[] = {
    {2, "已领取过奖励"},
    {3, "尚未通关"},
    {4, "没有关卡信息"},
};
