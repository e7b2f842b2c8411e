// The messages of the adventure. The reply to a challenge is the battle's: ExploreChallengeReply.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/ChallengeMessages.h"
#include "Game/player/data/Zan_RewardData.h"

/// A message that only names an encounter.
template <MessageId Id>
struct EncounterMessage {
    // The id is part of the type, so requests with the same single field, such as 10504 and 10509,
    // remain different messages.
    static constexpr MessageId id = Id;
    uint16_t chapterId = 0;
    void fields(auto& io) { io(chapterId); }
};

// Shared by ExploreOneResult and ExploreListReply, so a change to its fields or their order
// changes both messages.
struct EncounterEntry {
    uint16_t chapterId = 0;
    int32_t closeTime = 0;
    int32_t collectEndTime = 0;
    bool isCollected = false;
    void fields(auto& io) { io(chapterId, closeTime, collectEndTime, isCollected); }
};

using ExploreOne = EmptyMessage<10501>;

// The result decides how much of the message there is. With 1 or 6 the encounters and amounts
// follow; with 3, for example, nothing does, and they keep their empty and zero defaults.
struct ExploreOneResult {
    static constexpr MessageId id = 10502;
    /// The second pays too, but its encounters are not kept.
    enum : uint8_t { explored = 1, exploredWithoutEncounters = 6 };

    uint8_t result = 0;
    std::vector<EncounterEntry> found;
    uint32_t roleExp = 0;
    uint32_t gerExp = 0;
    uint32_t coin = 0;
    /// A multiplier; 0 or 1 for none.
    uint8_t crit = 0;

    bool paid() const { return result == explored || result == exploredWithoutEncounters; }
    void fields(auto& io) {
        io(result);
        // paid() tests the result that the line before has just passed through io, so the two
        // lines cannot change places.
        if (paid()) io(wire::counted<int16_t>(found), roleExp, gerExp, coin, crit);
    }
};

// Codes 1 and 6 have no text here because paid() counts them as successes.
inline constexpr ResultText exploreOneFailures[] = {
    {2, "激活上限已满"},
    {3, "探险次数不足"},
    {4, "探险未冷却"},
    {5, "未知错误"},
};

using ExploreDungeonList = EncounterMessage<10504>;

// The scores go to io bare, unlike the encounter lists, which are wrapped in
// wire::counted<int16_t>. The two forms should not be swapped when fields are edited.
struct ExploreDungeonListReply {
    static constexpr MessageId id = 10505;
    struct Score {
        uint16_t dungeonId = 0;
        uint8_t bestScore = 0;
        void fields(auto& io) { io(dungeonId, bestScore); }
    };

    uint16_t chapterId = 0;
    std::vector<Score> scores;
    /// The state of the dungeon that is open next.
    int8_t nextState = 0;
    void fields(auto& io) { io(chapterId, scores, nextState); }
};

// Carries a dungeon id, not a chapter id, which is why it is a type of its own although it has the
// same shape as an EncounterMessage.
struct ExploreChallengeEncounter {
    static constexpr MessageId id = 10507;
    uint16_t dungeonId = 0;
    void fields(auto& io) { io(dungeonId); }
};

using ExploreDeleteEncounter = EncounterMessage<10509>;

using ExploreGiveupEncounter = EncounterMessage<10510>;
/// 1 given up, 2 failed, 3 may not be given up.
using ExploreGiveupEncounterResult = ResultMessage<10511>;

using ExploreList = EmptyMessage<10512>;

struct ExploreListReply {
    static constexpr MessageId id = 10513;
    std::vector<EncounterEntry> encounters;
    void fields(auto& io) { io(wire::counted<int16_t>(encounters)); }
};

using ExploreCollect = EncounterMessage<10514>;

struct ExploreCollectResult {
    static constexpr MessageId id = 10515;
    uint16_t chapterId = 0;
    uint16_t result = 0;
    // The unused part keeps its place between the two values; without it the result would be taken
    // from the wrong position.
    void fields(auto& io) { io(chapterId, wire::Unused{1}, result); }
};

inline constexpr ResultText exploreCollectFailures[] = {
    {2, "时间未到"},
    {3, "此探险已经关闭"},
    {4, "未知原因"},
    {5, "已领取过"},
};

using ExploreAutoExploreCheck = EmptyMessage<10518>;

/// Either limit of a pair unlocks its mode.
struct ExploreLimits {
    // Two pairs, each with the VIP limit before the level limit. The VIP limits are one byte wide
    // and the levels two, so the order in fields matters.
    static constexpr MessageId id = 10519;
    uint8_t autoVip = 0;
    uint16_t autoLevel = 25;
    uint8_t oneKeyVip = 0;
    uint16_t oneKeyLevel = 0;
    void fields(auto& io) { io(autoVip, autoLevel, oneKeyVip, oneKeyLevel); }
};

using ExploreEncounterPassReward = EncounterMessage<10520>;
using ExploreEncounterPassRewardResult = ResultMessage<10521>;

// The first text belongs to code 2 alone; the otherResult line serves the codes that have no line
// of their own.
inline constexpr ResultText exploreEncounterPassRewardFailures[] = {
    {2, "没有这个章节，领取失败！"},
    {otherResult, "没有全部通过，领取失败！"},
};

using ExploreAll = AnsweredBy<EmptyMessage<10532>, 10534>;

// Success is 0 here, not 1 as in ExploreOneResult, and a newly made message already has that
// value. The reward is passed on only with that result.
struct ExploreAllResult {
    static constexpr MessageId id = 10534;
    static constexpr uint8_t explored = 0;
    uint8_t result = explored;
    Zan_RewardData reward;
    void fields(auto& io) {
        io(result);
        if (result == explored) io(wire::Unused{4}, reward);
    }
};

// Starts at 1, since 0 is the success of ExploreAllResult.
inline constexpr ResultText exploreAllFailures[] = {
    {1, "次数不足"},
    {2, "vip或者等级不足"},
};

/// What the encounter shops make of a ShopBuyResult.
inline constexpr ResultText encounterShopBuyFailures[] = {
    {2, "钻石不足"},           {3, "金币不足"},    {4, "徽章不足"},           {5, "积分不足"},
    {6, "资源不足"},           {7, "vip等级不足"}, {8, "购买超过关次数上限"}, {9, "训练师您不拥有该探险"},
    {otherResult, "未知错误"},
};
