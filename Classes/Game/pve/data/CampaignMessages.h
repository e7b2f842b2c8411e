// The messages of the story campaign. The reply to a challenge is the battle's: BattleChallengeReply.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/ChallengeMessages.h"
#include "Game/player/data/Vey_BattleInfo.h"
#include "Game/player/data/p_reward_info2.h"

struct Vey_ChapterRewardState {
    uint16_t chapterID = 0;
    uint16_t totalScore = 0;
    /// The bits 1, 2 and 4 for the star boxes that have been taken.
    uint16_t rewardState = 0;
    void fields(auto& io) { io(chapterID, totalScore, rewardState); }
};

using BattleProgress = EmptyMessage<10201>;

struct BattleProgressReply {
    static constexpr MessageId id = 10202;
    std::vector<Vey_ChapterProgress> progress;
    std::vector<uint16_t> perfectChapters;
    std::vector<Vey_ChapterRewardState> rewardStates;
    void fields(auto& io) { io(progress, perfectChapters, rewardStates); }
};

struct BattleInfo {
    static constexpr MessageId id = 10203;
    uint8_t type = 0;
    uint16_t chapterId = 0;
    void fields(auto& io) { io(type, chapterId); }
};

using BattleInfoReply = RecordMessage<10204, Vey_BattleInfo>;

template <MessageId Id>
struct CampaignDungeonRequest {
    static constexpr MessageId id = Id;
    uint8_t type = 0;
    uint16_t dungeonId = 0;
    void fields(auto& io) { io(type, dungeonId); }
};

/// Answered by BattleChallengeReply, or by BattleFail when the dungeon has no fights left.
using BattleChallenge = AnsweredBy<CampaignDungeonRequest<10206>, 10207, 10221>;

/// A sweep.
struct BattleDungeonRaids {
    static constexpr MessageId id = 10214;
    uint16_t dungeonId = 0;
    void fields(auto& io) { io(dungeonId); }
};

/// A fight's reward without the flag in front.
struct SweepReward : p_reward {
    void fields(auto& io) {
        present = true;
        gainFields(io);
    }
};

struct BattleDungeonRaidsResult {
    static constexpr MessageId id = 10215;
    uint8_t result = 0;
    uint8_t sweeps = 0;
    std::vector<SweepReward> rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(sweeps, rewards);
    }
};

inline constexpr ResultText battleDungeonRaidsFailures[] = {
    {2, "体力不足"},     {3, "冒险次数不足"}, {4, "该关卡没完成3星通过"},
    {5, "该关卡未解锁"}, {6, "等级不足"},     {7, "vip等级不足"},
};

struct BattleStarReward {
    static constexpr MessageId id = 10217;
    uint16_t chapterId = 0;
    /// 1, 2 or 4.
    uint16_t boxBit = 0;
    void fields(auto& io) { io(chapterId, boxBit); }
};

struct BattleStarRewardResult {
    static constexpr MessageId id = 10218;
    uint8_t result = 0;
    uint16_t rewardState = 0;
    std::vector<p_reward_info2> rewards;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rewardState, rewards);
    }
    /// Empty when the text table has nothing for the result.
    std::string failureText() const;
};

using BattleResetDungeon = CampaignDungeonRequest<10219>;

struct BattleResetDungeonResult {
    static constexpr MessageId id = 10220;
    uint8_t result = 0;
    uint16_t restTimes = 0;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(restTimes);
    }
    std::string failureText() const;
};

/// Answers a challenge in a dungeon whose tries are used up.
struct BattleFail {
    static constexpr MessageId id = 10221;
    static constexpr uint8_t noResetsLeft = 3;
    uint8_t reason = 0;
    /// The terms of a reset.
    uint16_t price = 0;
    uint16_t resetsLeft = 0;

    bool offersReset() const { return reason != noResetsLeft; }
    void fields(auto& io) {
        io(reason);
        if (offersReset()) io(price, resetsLeft);
    }
    /// The offer, or why there is none.
    std::string text() const;
};
