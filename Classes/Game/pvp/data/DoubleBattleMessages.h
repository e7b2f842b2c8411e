// The records and messages of the double battle, the ladder of pairs.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"

/// One player of the ladder.
struct Vey_DoubleBattleRole {
    int32_t roleID = 0;
    std::string name;
    int8_t sex = 0;
    int8_t title = 0;
    int32_t head = 0;
    int16_t level = 0;
    int32_t serverID = 0;
    /// The tier, 0 for none yet, and the level in it, from 5 up to 1.
    int8_t rankType = 0;
    int16_t rankLevel = 0;
    int32_t score = 0;
    /// The position on the ladder; 0 when not on it.
    int16_t rankNum = 0;

    void fields(auto& io) {
        io(roleID, name, sex, title, head, level, serverID);
        // The position is wider on the wire than in the record. Passed as its own 16 bits, it
        // would put whatever is read after it out of step, beginning with the next player of a
        // list.
        io(rankType, rankLevel, score, wire::as<int32_t>(rankNum));
    }
};

/// The record of one match.
struct Vey_DoubleBattleMacthUnit {
    // DoubleMatchReplay names the match by this id.
    uint64_t recordID = 0;
    /// One pair, then the other. A server may send fewer or more than four.
    std::vector<Vey_DoubleBattleRole> players;
    uint32_t timestamp = 0;

    void fields(auto& io) { io(recordID, players, timestamp); }
};

// Signing up.

using DoubleMatchSign = EmptyMessage<21211>;

struct DoubleMatchSignResult : ResultMessage<21212> {
    enum : uint8_t { signedUp = 1, alreadySignedUp = 2 };
};
// Has no text for 1 and 2, which the enum above names, and no otherResult row to catch a code that
// is not listed.
inline constexpr ResultText doubleMatchSignFailures[] = {
    {3, "没有报名权限"},
    {4, "排位赛训练师您或者您的队友报名次数不够了"},
    {5, "排位赛您的队伍段位差距过大"},
    {6, "排位赛您的队伍未能转换为排位赛队形"},
    {7, "排位赛您的队伍等级不足"},
    {8, "您的队伍人数不满足排位赛要求"},
};

using DoubleMatchCancel = EmptyMessage<21213>;

struct DoubleMatchCancelResult : ResultMessage<21214> {
    enum : uint8_t { cancelled = 1, notSignedUp = 2 };
};
// Unlike the sign-up's table, this one has texts for the named results too, success included.
inline constexpr ResultText doubleMatchCancelTexts[] = {
    {1, "排位赛报名取消"}, {2, "未报名"}, {3, "没有权限"}};

/// Pushed to both pairs once the server has fought their match.
struct DoubleMatchFight {
    static constexpr MessageId id = 21228;
    struct Role {
        uint32_t roleID = 0;
        std::string name;
        uint16_t level = 0;
        void fields(auto& io) { io(roleID, name, level); }
    };

    std::vector<Role> roles;
    std::array<uint8_t, 2> startEffects{};
    sc_fight fight;
    // Signed, so it can stand for points lost as well as points won.
    int32_t scoreChange = 0;
    void fields(auto& io) { io(roles, startEffects, fight, scoreChange); }
};

// The player's standing.

using DoubleMatchTimesBuy = EmptyMessage<21215>;

struct DoubleMatchTimesBuyResult {
    static constexpr MessageId id = 21216;
    uint8_t result = 0;
    uint16_t triesLeft = 0;
    int32_t nextBuyCost = 0;
    void fields(auto& io) {
        io(result);
        // Any result but 1 ends the message here. The tries and the cost then stay 0, which are
        // not the player's figures, so the result must be checked before they are copied anywhere.
        if (result == 1) io(triesLeft, nextBuyCost);
    }
};
// Only 2 has a text of its own; the other row stands for the remaining failures.
inline constexpr ResultText doubleMatchBuyFailures[] = {{2, "钻石不足"}, {otherResult, "已达到购买上限"}};

using DoubleMatchRoleInfo = EmptyMessage<21217>;

struct DoubleMatchRoleInfoReply {
    static constexpr MessageId id = 21218;
    uint8_t result = 0;
    int8_t rankType = 0;
    int16_t rankLevel = 0;
    int32_t score = 0;
    int32_t triesLeft = 0;
    int32_t nextBuyCost = 0;
    int32_t seasonEnd = 0;
    int16_t rankNum = 0;
    int32_t maxTries = 0;
    void fields(auto& io) {
        io(result);
        // A failed reply keeps all its figures at 0. A tier of 0 also means that the player has
        // none yet, so only the result tells the two cases apart.
        if (result != 1) return;
        // The position is widened on the wire as in Vey_DoubleBattleRole, and maxTries after it
        // depends on that width.
        io(rankType, rankLevel, score, triesLeft, nextBuyCost, seasonEnd, wire::as<int32_t>(rankNum),
           maxTries);
    }
};

// The rank lists, the records and their replays.

enum class DoubleMatchList : uint8_t { friends = 1, everyone = 2 };

struct DoubleMatchRankInfo {
    static constexpr MessageId id = 21219;
    // Starts as 0, which is neither of the two lists, so the sender has to choose one.
    DoubleMatchList list{};
    int32_t start = 0;
    void fields(auto& io) { io(list, start); }
};

struct DoubleMatchRankInfoReply {
    static constexpr MessageId id = 21220;
    uint8_t result = 0;
    DoubleMatchList list{};
    std::vector<Vey_DoubleBattleRole> roles;
    void fields(auto& io) {
        io(result);
        // The unused place between the list and the roles still has to be passed over; without it
        // the roles would be read from the wrong spot.
        if (result == 1) io(list, wire::Unused{4}, roles);
    }
};

struct DoubleMatchRecordList {
    static constexpr MessageId id = 21223;
    // Carries no value of use, yet it is not an EmptyMessage, because the unused place is part of
    // the request.
    void fields(auto& io) { io(wire::Unused{4}); }
};

struct DoubleMatchRecordListReply {
    static constexpr MessageId id = 21224;
    uint8_t result = 0;
    std::vector<Vey_DoubleBattleMacthUnit> records;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(records);
    }
};

struct DoubleMatchReplay {
    static constexpr MessageId id = 21225;
    uint64_t recordID = 0;
    void fields(auto& io) { io(recordID); }
};

struct DoubleMatchReplayResult {
    static constexpr MessageId id = 21226;
    uint8_t result = 0;
    sc_fight fight;
    std::array<uint8_t, 2> startEffects{};
    void fields(auto& io) {
        io(result);
        // Here the effects follow the fight, while the pushed DoubleMatchFight has them before it.
        // The two orders must not be made alike, or one of the messages would be misread.
        if (result == 1) io(fight, startEffects);
    }
};
// 3 has its own text; the other failures share the general one.
inline constexpr ResultText doubleMatchReplayFailures[] = {{3, "您尚未参加排位赛"},
                                                           {otherResult, "请求失败"}};
