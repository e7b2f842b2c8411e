// The messages of the union's chapters: bosses that the members wear down together, and their rewards.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/player/data/Zan_RewardData.h"

// One chapter's state as the server reports it. The numbers of Status travel in the message, so
// they must not be renumbered.
struct family_instance_open_state {
    /// The client treats the last two alike.
    enum Status : uint32_t { locked = 1, selectable = 2, fighting = 3, fought = 4 };

    uint32_t chapterID = 0;
    Status chapterStatus = locked;

    bool isCurrent() const { return chapterStatus == fighting || chapterStatus == fought; }
    // The order of these arguments, not that of the declarations, is the order in the message; the
    // same holds for the other fields methods here.
    void fields(auto& io) { io(chapterID, chapterStatus); }
};

struct family_instance_boss_info {
    /// Counts from 1.
    uint32_t bossIndex = 0;
    uint64_t bossMaxHP = 0;
    /// 0 when the boss is dead.
    uint64_t bossCurHP = 0;
    void fields(auto& io) { io(bossIndex, bossMaxHP, bossCurHP); }
};

/// A box, which only one member can open, or the extra reward, which everyone gets.
struct family_instance_reward {
    // Boxes and the extra reward share one index field, so no box may use 1000.
    static constexpr uint32_t extraIndex = 1000;

    /// Who opened it.
    std::string roleName;
    // Either a box's index or extraIndex, and the only field here that tells the two kinds apart.
    uint32_t rewarsIndex = 0;
    Zan_RewardData rewardInfo;
    bool isopen = false;

    RewardValues getWinRewardArray() const { return rewardInfo.convert2TemplateValueArray(); }
    /// The first of those, which stands for the box.
    std::optional<RewardTempleteValue> content() const {
        // Held in a local so that front() refers to a list that is still alive. A reward that
        // converts to nothing gives nullopt.
        const RewardValues values = getWinRewardArray();
        return values.empty() ? std::nullopt : std::optional(values.front());
    }
    void fields(auto& io) { io(roleName, rewarsIndex, rewardInfo, isopen); }
};

struct instance_damage_info {
    uint32_t roleID = 0;
    std::string roleName;
    int32_t killNum = 0;
    int64_t damage = 0;
    void fields(auto& io) { io(roleID, roleName, killNum, damage); }
};

using FamilyfightInstanceOpenState = EmptyMessage<13728>;

struct FamilyfightInstanceOpenStateReply {
    static constexpr MessageId id = 13729;
    std::vector<family_instance_open_state> chapters;
    uint32_t attackTimes = 0;
    uint32_t buyPrice = 0;
    uint32_t buyPriceTimes = 0;
    uint32_t buyLeftTimes = 0;
    uint32_t nextChapterID = 0;
    bool haveReward = false;

    void fields(auto& io) {
        // The count of this list is sent as a 16-bit number, which the wrapper states. A count of
        // another width would shift all the numbers that follow.
        io(wire::counted<int16_t>(chapters));
        io(attackTimes, buyPrice, buyPriceTimes, buyLeftTimes, nextChapterID, haveReward);
    }
};

using FamilyfightInstanceBossInfo = EmptyMessage<13731>;

struct FamilyfightInstanceBossInfoReply {
    static constexpr MessageId id = 13732;
    uint32_t chapterID = 0;
    std::vector<family_instance_boss_info> bosses;
    void fields(auto& io) { io(chapterID, bosses); }
};

/// The value is a boss index.
using FamilyfightAttackBoss = ValueMessage<13734, uint32_t>;

// The outcome of an attack on a boss; fight and reward mean something only when the result is 1.
struct FamilyfightAttackBossResult {
    static constexpr MessageId id = 13735;
    uint8_t result = 0;
    sc_fight fight;
    Zan_RewardData reward;

    void fields(auto& io) {
        io(result);
        // With any other result nothing more is taken from the message, and both members keep
        // their defaults. The Unused entries step over parts that the client does not keep, so
        // they must stay where they are for fight and reward to line up.
        if (result == 1) io(wire::Unused{2}, fight, wire::Unused{1}, reward);
    }
};
// Begins at 2 because 1 is success, the result with which the fight follows.
inline constexpr ResultText familyfightAttackBossFailures[] = {
    {2, TextId{"50000092"}}, {3, TextId{"50000093"}}, {4, TextId{"50000094"}},
    {5, TextId{"50000095"}}, {6, "副本未开启"},
};

/// The value is a chapter's id.
using FamilyfightSelectInstance = ValueMessage<13736, uint32_t>;
using FamilyfightSelectInstanceResult = ResultMessage<13737>;
// Holds a text for 1 as well, unlike the failure lists in this header, which start at 2.
inline constexpr ResultText familyfightSelectInstanceTexts[] = {
    {1, TextId{"50000096"}},
    {2, TextId{"50000097"}},
    {3, TextId{"50000098"}},
    {4, TextId{"50000099"}},
};

// Folds two rewards, the box and the extra one, into a single byte. A member must keep its number,
// as the value comes straight from the message.
enum class UnionChapterRewardState : uint8_t {
    none = 0,
    bothWaiting = 1,
    extraWaiting = 2,
    boxWaiting = 3,
    bothTaken = 4,
};

using FamilyfightInstanceRewardInfo = EmptyMessage<13738>;

// Boxes, the extra reward and the damage ranking arrive together; the state comes first and covers
// both kinds of reward.
struct FamilyfightInstanceRewardInfoReply {
    static constexpr MessageId id = 13739;
    UnionChapterRewardState state = UnionChapterRewardState::none;
    std::vector<family_instance_reward> boxes;
    Zan_RewardData extraReward;
    /// In the order of the ranking.
    std::vector<instance_damage_info> damages;
    void fields(auto& io) { io(state, boxes, extraReward, damages); }
};

/// The value is a reward's index.
using FamilyfightInstanceGetReward = ValueMessage<13740, uint32_t>;

struct FamilyfightInstanceGetRewardResult {
    static constexpr MessageId id = 13741;
    uint8_t result = 0;
    // Filled only when the result is 1. Its rewarsIndex then shows whether a box or the extra
    // reward was taken.
    family_instance_reward taken;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(taken);
    }
};
// Results 5 and 6 share one text.
inline constexpr ResultText familyfightGetRewardFailures[] = {
    {2, TextId{"50000042"}}, {3, TextId{"50000103"}}, {4, TextId{"50000104"}},
    {5, TextId{"50000105"}}, {6, TextId{"50000105"}},
};

using FamilyfightBuyAttackTime = EmptyMessage<13743>;

struct FamilyfightBuyAttackTimeResult {
    static constexpr MessageId id = 13744;
    uint8_t result = 0;
    // Read only when the result is 1. After a failure it stays 0, which must not be taken for the
    // attacks left.
    uint32_t attackTimes = 0;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(attackTimes);
    }
};
// No entry for 1, with which the new number of attacks arrives instead.
inline constexpr ResultText familyfightBuyAttackTimeFailures[] = {
    {2, "未加入公会"},
    {3, "钻石不足"},
    {4, "购买次数达到上限"},
};
