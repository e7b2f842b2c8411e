// The messages of the Hua Rong run.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/battle/data/FightReward.h"
#include "Game/player/data/Zan_RewardData.h"
#include "Game/pve/data/Zan_EventData2.h"

/// A request that names a star, a route or a kind of buff, each counted from 1.
template <MessageId Id>
struct HronChoice {
    // The id comes from the template argument, so the ranking, buying, fighting and selecting
    // requests share one layout and still differ as types.
    static constexpr MessageId id = Id;
    // Choices count from 1, so the default 0 names none and has to be replaced before sending.
    uint8_t choice = 0;
    void fields(auto& io) { io(choice); }
};

using HronOpenTime = EmptyMessage<11360>;

struct HronOpenTimeReply {
    static constexpr MessageId id = 11361;
    int32_t beginTime = 0;
    uint8_t star = 0;
    uint8_t selected = 0;
    void fields(auto& io) { io(beginTime, star, selected); }
};

/// Answered by HronOpenInfo, HronClosedInfo or, during a run, HronRunState.
using HronInfo = AnsweredBy<EmptyMessage<11301>, 11302, 11303, 11305>;

// An open event and a closed one are told apart by the type of the reply, not by a flag in it:
// this one carries the tries and the best score, HronClosedInfo only a begin time.
struct HronOpenInfo {
    static constexpr MessageId id = 11302;
    uint8_t challengeTimes = 0;
    int16_t bestScore = 0;
    uint8_t star = 0;
    uint8_t selected = 0;
    void fields(auto& io) { io(challengeTimes, bestScore, star, selected); }
};

struct HronClosedInfo {
    static constexpr MessageId id = 11303;
    int32_t beginTime = 0;
    void fields(auto& io) { io(beginTime); }
};

/// Starts the run. Answered by HronRunState, or by HronStartRefused.
using HronInfoOn = AnsweredBy<EmptyMessage<11304>, 11305, 11306>;

// Answers both HronInfo during a run and HronInfoOn at its start, so whoever handles it cannot
// assume that the run is new.
struct HronRunState {
    static constexpr MessageId id = 11305;
    uint16_t floor = 0;
    uint16_t attackAdd = 0;
    uint16_t hpAdd = 0;
    uint32_t morale = 0;
    // One dungeon for each route. The length is fixed by Zan_EventData2::routes, so a change of
    // that constant changes the layout of this message too.
    std::array<uint16_t, Zan_EventData2::routes> dungeonIDs{};
    uint16_t passReward = 0;
    uint8_t challengeTimes = 0;
    uint8_t lastFightResult = 0;
    void fields(auto& io) {
        io(floor, attackAdd, hpAdd, morale, dungeonIDs, passReward, challengeTimes, lastFightResult);
    }
};

using HronStartRefused = ResultMessage<11306>;

inline constexpr ResultText hronStartFailures[] = {
    {1, "活动未开始"},
    {2, "你探险次数不够"},
    {3, "你正在进行活动中，请继续上一次探险"},
};

// Has no message id of its own: RecordMessage gives it 11312 for the last ranking and 11314 for
// the current one, and both share this layout.
struct HronRankList {
    uint8_t star = 0;
    std::vector<Zan_EventRole> roles;
    void fields(auto& io) { io(star, wire::counted<int16_t>(roles)); }
};

using HronLastRankList = HronChoice<11311>;
using HronLastRankListReply = RecordMessage<11312, HronRankList>;
using HronCurRankList = HronChoice<11313>;
using HronCurRankListReply = RecordMessage<11314, HronRankList>;

using HronBuy = HronChoice<11321>;

// The three values are filled only when the result is 1. After a refusal they are still 0, so the
// result must be checked before they are copied into the run.
struct HronBuyResult {
    static constexpr MessageId id = 11322;
    uint8_t result = 0;
    uint32_t morale = 0;
    uint16_t attackAdd = 0;
    uint16_t hpAdd = 0;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(wire::Unused{1}, morale, attackAdd, hpAdd);
    }
};

inline constexpr ResultText hronBuyFailures[] = {
    {2, "勇气不足"},
    {3, "活动已经结束"},
    {4, "你已经结束挑战"},
};

using HronFight = HronChoice<11331>;

// The fight and its reward follow only a result of 1, which says that the fight took place. Any
// other code leaves both at their defaults and has its text in hronFightFailures.
struct HronFightResult {
    static constexpr MessageId id = 11332;
    uint8_t result = 0;
    sc_fight fight;
    p_reward reward;
    void fields(auto& io) {
        io(result);
        // The unused part comes before the fight and has to stay there, or the fight would be read
        // from the wrong position.
        if (result == 1) io(wire::Unused{2}, fight, reward);
    }
};

inline constexpr ResultText hronFightFailures[] = {
    {2, "活动结束了"}, {3, "当前不拥有该关卡"}, {5, "未知原因"}, {6, "剩余生命不足"}, {7, "你已经通关"},
};

// The same pair serves the end of a run, 11341, and the answer to a rank request, 11352.
struct HronStanding {
    int16_t bestScore = 0;
    int16_t rank = 0;
    void fields(auto& io) { io(bestScore, rank); }
};

using HronStopped = RecordMessage<11341, HronStanding>;
using HronRank = EmptyMessage<11351>;
using HronRankReply = RecordMessage<11352, HronStanding>;

using HronSuccReward = EmptyMessage<11370>;

// Success is 0 here, while HronBuyResult, HronFightResult and HronRewardViewResult use 1. A check
// copied from one of those would take a claimed reward for a refusal.
struct HronSuccRewardResult {
    static constexpr MessageId id = 11371;
    static constexpr uint8_t claimed = 0;
    uint8_t result = claimed;
    Zan_RewardData reward;
    void fields(auto& io) {
        io(result);
        if (result == claimed) io(reward);
    }
};

using HronSelect = HronChoice<11373>;
using HronSelectResult = ResultMessage<11374>;

/// Asks what unlocks the automatic battle.
using HronPass = EmptyMessage<11375>;

struct HronPassReply {
    static constexpr MessageId id = 11376;
    uint8_t vipNeed = 0;
    uint16_t levelNeed = 0;
    void fields(auto& io) { io(vipNeed, levelNeed); }
};

struct HronRewardView {
    static constexpr MessageId id = 11377;
    uint8_t star = 0;
    /// A multiple of ten.
    uint16_t floor = 0;
    // passRewardTier in the rules yields floors of this kind, such as 30 for a run that has passed
    // 27 and looks one tier ahead.
    void fields(auto& io) { io(star, floor); }
};

struct HronRewardViewResult {
    static constexpr MessageId id = 11378;
    uint8_t result = 0;
    Zan_RewardData reward;
    void fields(auto& io) {
        io(result);
        // Two differences from HronSuccRewardResult: the reward follows a 1, not a 0, and an
        // unused part comes before it.
        if (result == 1) io(wire::Unused{2}, reward);
    }
};
