// The raids speak one protocol under four sets of ids. A RaidDescription holds a raid's ids and texts;
// the messages here are the field lists that several raids share.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/player/data/Zan_RewardData.h"
#include "Game/raids/data/RaidRecords.h"

struct RaidRequest {
    /// 0 when the raid has no such request.
    MessageId id = 0;
    MessageId reply = 0;
    /// How long the wait box stays at most; 0 for none.
    float waitSeconds = 0;
};

struct RaidDescription {
    RaidKind kind{};
    std::string_view name;

    RaidRequest info, sign, buy, unrequest;
    RaidRequest warBaseInfo, self, move, moveStop, attack, roleDetail;
    RaidRequest talk, getTalk, getRank;
    /// Of the raids between two camps.
    RaidRequest replay, reborn;
    /// Of the raids against bosses.
    RaidRequest openRewardBox;
    MessageId battleTimesPush = 0;
    MessageId warEndPush = 0;

    /// The results of a sign-up that leave the player in the queue.
    std::span<const uint8_t> signedResults;
    ResultTexts signTexts;
    /// Added to a result that `signTexts` lacks, it makes a text id; 0 when those are silent.
    int signTextBase = 0;
    ResultTexts buyFailures;
    ResultTexts unrequestTexts;
};

inline constexpr std::string_view raidSignTooSoon = "10秒内只能进行1次匹配";
inline constexpr ResultText raidBuyFailures[] = {{1, TextId{"20000408"}}, {otherResult, TextId{"20000409"}}};
inline constexpr ResultText raidMoveFailures[] = {{2, TextId{"50000108"}}};
/// Added to the result of a refused attack on a player, it makes a text id: 3 the target has left, 4 the
/// attacker is being reborn, 5 the target is already down.
inline constexpr int raidAttackTextBase = 20000411;
/// A refused attack that names no reason (the war is over, say) has a text of its own: the base's own text
/// is the sign windows' "no purchases left".
inline constexpr ResultText raidAttackFailures[] = {{0, TextId{"20000410"}}};

// Requests

struct RaidNoFields {
    void fields(auto&) {}
};

/// A request of one field: a difficulty, a point of the map, a box, a replay or a chat line.
template <class T>
struct RaidValue {
    T value{};
    void fields(auto& io) { io(value); }
};

using RaidRoleDetail = RaidPlayerId<int32_t>;

struct RaidAttackPlayer {
    RaidPlayerId<int32_t> target;
    int8_t pointID = 0;
    void fields(auto& io) { io(target, pointID); }
};

// Replies and pushes

struct RaidResult {
    uint8_t result = 0;
    void fields(auto& io) { io(result); }
};

struct RaidSignResult {
    uint8_t result = 0;
    std::optional<uint32_t> battleTimes;
    void fields(auto& io) { io(result, battleTimes); }
};

/// Today's purchases of battles.
struct RaidPurchases {
    int16_t made = 0;
    int16_t left = 0;
    void fields(auto& io) { io(made, left); }
};

/// Of the Galactica and Twins raids.
struct RaidBuyResult {
    static constexpr uint8_t bought = 0;

    uint8_t result = bought;
    RaidPurchases purchases;

    void fields(auto& io) {
        io(result);
        if (result == bought) io(purchases);
    }
};

struct RaidBattleTimes {
    int16_t battleTimes = 0;
    void fields(auto& io) { io(battleTimes); }
};

struct RaidTalkList {
    std::vector<Vey_Carlos_Talk> lines;
    void fields(auto& io) { io(lines); }
};

/// The `result` of a war base info while the player is in a running war.
inline constexpr uint8_t raidAtWar = 1;

/// The whole reply to an attack on a player, and the start of one to an attack on a boss.
struct RaidAttackReply {
    uint8_t result = 0;
    sc_fight fight;

    bool fought() const { return result == 1 || result == 2; }
    void fields(auto& io) {
        io(result);
        if (fought()) io(wire::Unused{2}, fight);
    }
};

template <class Row>
struct RaidRankReply {
    std::vector<Row> ranks;
    void fields(auto& io) { io(ranks); }
};

// The raids between two camps

struct CampRaidInfoReply {
    int16_t battleTimes = 0;
    RaidPurchases purchases;
    int16_t planeLevel = 0;
    /// Diamonds, in the order of the purchases.
    std::vector<int32_t> prices;
    /// What a camp must gather to win.
    int32_t winGas = 0;

    void fields(auto& io) { io(battleTimes, purchases, planeLevel, prices, winGas); }
};

struct CampRaidRoleDetailReply {
    std::vector<Vey_Carlos_Fairy> monsters;
    std::vector<Vey_Carlos_Replay_Dtl> fights;
    void fields(auto& io) { io(monsters, fights); }
};

struct CampRaidReplayReply {
    static constexpr uint8_t gone = 2;

    uint8_t result = 1;
    sc_fight fight;

    void fields(auto& io) {
        io(result);
        if (result != gone) io(wire::Unused{2}, fight);
    }
};

template <class Row>
struct CampRaidWarEnd {
    std::vector<Row> ranks;
    void fields(auto& io) { io(wire::Unused{2}, ranks); }
};

// The raids against bosses

struct BossRaidRoleDetailReply {
    std::vector<Vey_Carlos_Fairy> monsters;
    void fields(auto& io) { io(monsters); }
};

struct BossRaidOpenBoxReply {
    static constexpr uint8_t opened = 1;

    uint8_t result = opened;
    std::vector<Zan_RewardData> rewards;

    void fields(auto& io) {
        io(result);
        if (result == opened) io(rewards);
    }
};
