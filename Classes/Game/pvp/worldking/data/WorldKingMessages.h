// The records and messages of the world king's battlefield. Its fighters come from several game servers,
// so a player is known by his role id and his server together.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/player/data/Zan_DataTeamCompare.h"

/// What every list of the battlefield tells of a player.
struct WorldKingPlayer {
    uint32_t roleID = 0;
    uint64_t fightPower = 0;
    uint8_t isMale = 0;
    int8_t title = 0;
    uint32_t head = 0;
    int16_t level = 0;
    std::string roleName;
    /// In the battlefield's ranking, shown as "NO:%d".
    uint32_t rank = 0;
    int16_t serverID = 0;

    void playerFields(auto& io) {
        io(roleID, fightPower, isMale, title, head, level, roleName, rank, serverID);
    }
};

/// An opponent, or one of a group's top five.
struct Vey_WorldKingFighter : WorldKingPlayer {
    /// 0 to 100.
    int8_t hpPercent = 0;
    /// The server time until which he is protected.
    uint32_t canBeAtkTime = 0;
    int16_t killContinuousNum = 0;

    void fields(auto& io) {
        playerFields(io);
        io(hpPercent, canBeAtkTime, killContinuousNum);
    }
};

/// A row of the kill ranking.
struct Vey_WorldKingFighter2 : WorldKingPlayer {
    int16_t killCount = 0;

    void fields(auto& io) {
        playerFields(io);
        io(killCount);
    }
};

/// A row of the streak ranking: the best streak, and whether it still runs.
struct Vey_WorldKingFighter3 : WorldKingPlayer {
    int16_t muiltKillCount = 0;
    uint8_t isInContinuous = 0;

    void fields(auto& io) {
        playerFields(io);
        io(muiltKillCount, isInContinuous);
    }
};

/// A count above 32767 reads no fighter.
using WorldKingFighters = std::vector<Vey_WorldKingFighter>;
inline auto fighterList(WorldKingFighters& fighters) {
    return wire::counted<int16_t>(fighters);
}

/// The player's state on the battlefield, as its info reply carries it.
struct WorldKingInfoReply {
    static constexpr MessageId id = 13602;
    /// The stage, 0 to 3.
    int8_t isOpen = 0;
    uint32_t endTimestamp = 0;
    /// 0: none.
    int8_t groupID = 0;
    /// Signed up only when 1.
    int8_t signFlag = 0;
    uint8_t leftTimes = 0;
    WorldKingFighters fighters;
    uint32_t resetTimestamp = 0;
    int16_t resetNeedGold = 0;
    uint8_t totalTimes = 0;
    int8_t price = 0;
    int16_t groupNum = 0;

    void fields(auto& io) {
        io(isOpen, endTimestamp, groupID, signFlag, leftTimes, fighterList(fighters));
        io(resetTimestamp, resetNeedGold, totalTimes, price, groupNum);
    }
};

/// The battlefield's stages.
namespace WorldKingStage {
inline constexpr int8_t closed = 0;
inline constexpr int8_t started = 1;
inline constexpr int8_t finals = 3;
}  // namespace WorldKingStage

/// What the client keeps of the player's battlefield: the info reply and what later replies add to it.
struct Vey_WorldKingInfo : WorldKingInfoReply {
    bool isSign() const { return signFlag == 1; }

    /// From the player's own entry in the fighter list.
    uint32_t canAtkTime = 0;
    int myRank = -1;
    /// When the next fight comes back.
    uint32_t restoreTimes = 0;
    /// The badge of own records not yet seen.
    int newSelfRecord = 0;
    /// The stage that the stage reply brought last.
    int16_t currentStatus = -1;
    /// The battlefield closed, and the main window has not yet gone back to the own group.
    bool toCloseFlag = false;
};

struct Vey_WorldKingSignInfo {
    static constexpr MessageId id = 13603;
    int8_t needVipLevel = 0;
    int16_t needLevel = 0;
    bool isSign = false;
    uint32_t signEndTimestamp = 0;

    void fields(auto& io) { io(needVipLevel, needLevel, isSign, signEndTimestamp); }
};

struct Vey_WorldKingTopFive {
    static constexpr MessageId id = 13605;
    WorldKingFighters fighters;
    void fields(auto& io) { io(fighters); }
};

/// A page of a ranking. A page without rows leaves the one shown before.
template <MessageId Id, class Row>
struct WorldKingRankPage {
    static constexpr MessageId id = Id;
    std::vector<Row> fighters;
    void fields(auto& io) { io(fighters); }
};
using Vey_WorldKingKillRank = WorldKingRankPage<13608, Vey_WorldKingFighter2>;
using Vey_WorldKingMuiltKillRank = WorldKingRankPage<13611, Vey_WorldKingFighter3>;

/// The odd-or-even guess.
struct Vey_WorldKingGuessInfo {
    static constexpr MessageId id = 13614;
    static constexpr size_t stakeCount = 6;
    /// 0: no guess yet.
    uint32_t guessCoin = 0;
    /// False for odd, the left side.
    bool guessType = false;
    uint32_t guessOddNum = 0;
    uint32_t guessEvenNum = 0;
    /// Three for the odd side, then three for the even side. The reply may bring more or fewer.
    std::vector<uint32_t> stakes;

    void fields(auto& io) { io(guessCoin, guessType, guessOddNum, guessEvenNum, stakes); }
};

/// One of the player's own fights.
struct Vey_WorldKingRecordData {
    /// 1 when the player attacked.
    int8_t atkOrDef = 0;
    int8_t isWin = 0;
    std::string enemyName;
    /// The player's rank after it.
    int16_t newRank = 0;
    uint64_t replayUID = 0;
    uint32_t timestamp = 0;

    void fields(auto& io) { io(atkOrDef, isWin, enemyName, newRank, replayUID, timestamp); }
};

/// An amount of a record's reward, by id.
struct WorldKingRewardEntry {
    uint16_t id = 0;
    uint32_t amount = 0;
    void fields(auto& io) { io(id, amount); }
};

/// A fight of the whole battlefield: a streak reached or ended.
struct Vey_WorldKingRecord2Data {
    /// 0 for a streak reached, else a streak ended.
    int8_t type = 0;
    uint8_t winIsAtk = 0;
    std::string atkName;
    std::string defName;
    int16_t muiltKillCount = 0;
    int16_t killCount = 0;
    uint64_t replayUID = 0;
    uint32_t timestamp = 0;
    /// Coins and goods. A repeated id counts with its first amount.
    std::vector<WorldKingRewardEntry> coins, goods;

    void fields(auto& io) {
        io(type, winIsAtk, atkName, defName, muiltKillCount, killCount, replayUID, timestamp, coins, goods);
    }
};

struct Vey_WorldKingSelfRecord {
    static constexpr MessageId id = 13624;
    std::vector<Vey_WorldKingRecordData> records;
    void fields(auto& io) { io(records); }
};

struct Vey_WorldKingRecord {
    static constexpr MessageId id = 13626;
    std::vector<Vey_WorldKingRecord2Data> records;
    void fields(auto& io) { io(records); }
};

// Requests

/// A page of a list: the first index and the count, 8 bits each.
template <MessageId Id>
struct WorldKingPageRequest {
    static constexpr MessageId id = Id;
    uint8_t start = 0;
    uint8_t count = 0;
    void fields(auto& io) { io(start, count); }
};

template <MessageId Id>
struct WorldKingReplayRequest {
    static constexpr MessageId id = Id;
    uint64_t replayUID = 0;
    void fields(auto& io) { io(replayUID); }
};

template <MessageId Id>
struct WorldKingRoleRequest {
    static constexpr MessageId id = Id;
    uint32_t roleID = 0;
    void fields(auto& io) { io(roleID); }
};

/// Answered by the battlefield's state, or by the sign-up conditions before it.
using WorldKingInfo = AnsweredBy<EmptyMessage<13601>, 13602, 13603>;

struct WorldKingFirstFive {
    static constexpr MessageId id = 13604;
    uint16_t group = 0;
    void fields(auto& io) { io(group); }
};

using WorldKingKillRank = WorldKingPageRequest<13607>;
using WorldKingStreakRank = WorldKingPageRequest<13610>;
using WorldKingGuessInfo = EmptyMessage<13613>;

struct WorldKingGuess {
    static constexpr MessageId id = 13615;
    uint32_t coins = 0;
    /// 0 odd, 1 even.
    uint8_t side = 0;
    void fields(auto& io) { io(coins, side); }
};

using WorldKingReset = EmptyMessage<13617>;

struct WorldKingFight {
    static constexpr MessageId id = 13619;
    uint32_t roleID = 0;
    uint16_t rank = 0;
    void fields(auto& io) { io(roleID, rank); }
};

using WorldKingSign = EmptyMessage<13621>;
using WorldKingSelfRecordRequest = WorldKingPageRequest<13623>;
using WorldKingRecordRequest = WorldKingPageRequest<13625>;
using WorldKingSelfReplay = WorldKingReplayRequest<13630>;
using WorldKingReplay = WorldKingReplayRequest<13632>;
using WorldKingLeave = EmptyMessage<13635>;
using WorldKingViewOther = WorldKingRoleRequest<13637>;
using WorldKingViewOtherDetail = AnsweredBy<WorldKingRoleRequest<13639>, 10443>;

struct WorldKingBuyTimes {
    static constexpr MessageId id = 13640;
    uint8_t count = 0;
    void fields(auto& io) { io(count); }
};

using WorldKingActive = EmptyMessage<13642>;
using WorldKingSelfRankRequest = EmptyMessage<13663>;

// Replies and pushes

struct WorldKingGuessResult : ResultMessage<13616> {};
inline constexpr ResultText worldKingGuessFailures[] = {
    {1, "参数错误"}, {2, "金币不够"}, {3, "活动未开启"}, {4, "不在竞猜时间内"}, {5, "已参与竞猜"},
};

struct WorldKingResetResult {
    static constexpr MessageId id = 13618;
    int8_t result = 0;
    uint32_t resetTimestamp = 0;
    WorldKingFighters fighters;
    void fields(auto& io) {
        io(result);
        if (result == 0) io(resetTimestamp, fighterList(fighters));
    }
};
inline constexpr ResultText worldKingResetTexts[] = {
    {0, TextId{"10000126"}},
    {1, TextId{"10000127"}},
    {2, TextId{"10000128"}},
    {3, TextId{"10000129"}},
};

struct WorldKingFightResult {
    static constexpr MessageId id = 13620;
    static constexpr uint8_t fought = 1;
    /// Unsigned, unlike the other results of the battlefield: a code above 127 is refused as any other.
    uint8_t result = 0;
    /// Any count but 0 stands for the one fight.
    uint16_t fightCount = 0;
    sc_fight fight;
    int16_t newRank = 0;
    uint32_t reputation = 0;
    WorldKingFighters fighters;
    /// The player's streak after the fight, and that of the defender whom it ended.
    int16_t streak = 0;
    int16_t endedStreak = 0;

    void fields(auto& io) {
        io(result);
        if (result == fought) io(fightCount);
        if (fightCount != 0) io(fight, newRank, reputation, fighterList(fighters), streak, endedStreak);
    }
};

struct WorldKingSignResult : ResultMessage<13622> {};
inline constexpr ResultText worldKingSignTexts[] = {
    {0, "成功"}, {1, "等级不足"}, {2, "vip不足"}, {3, "不在报名时间内"}, {4, "已报名"},
};

/// Pushed: a fight has come back.
struct WorldKingTimesUpdate {
    static constexpr MessageId id = 13629;
    uint8_t leftTimes = 0;
    uint32_t restoreTimes = 0;
    void fields(auto& io) { io(leftTimes, restoreTimes); }
};

template <MessageId Id>
struct WorldKingReplayReply {
    static constexpr MessageId id = Id;
    sc_fight fight;
    void fields(auto& io) { io(fight); }
};
using WorldKingSelfReplayReply = WorldKingReplayReply<13631>;
using WorldKingReplayReplyAll = WorldKingReplayReply<13633>;

/// Pushed: the opponents have changed.
struct WorldKingFightersUpdate {
    static constexpr MessageId id = 13634;
    WorldKingFighters fighters;
    void fields(auto& io) { io(fighterList(fighters)); }
};

/// Pushed: another own record. It carries nothing that the client reads.
inline constexpr MessageId worldKingNewSelfRecordId = 13636;

/// The team that the battlefield holds for the player, then the other player's.
struct WorldKingViewOtherReply {
    static constexpr MessageId id = 13638;
    Zan_DataTeamCompare own, other;
    void fields(auto& io) { io(own, other); }
};

struct WorldKingBuyTimesResult {
    static constexpr MessageId id = 13641;
    int8_t result = 0;
    uint8_t leftTimes = 0;
    void fields(auto& io) {
        io(result);
        if (result == 0) io(leftTimes);
    }
};
inline constexpr ResultText worldKingBuyTexts[] = {
    {0, "购买成功"},
    {1, "钻石不足"},
    {2, "功能未开放"},
    {3, "次数超过存储上限"},
};

using WorldKingStageReply = ValueMessage<13643, int8_t>;

struct WorldKingSelfRank {
    static constexpr MessageId id = 13664;
    int8_t selfIsSign = 0;
    uint32_t continuousRank = 0;
    uint32_t selfKillNumRank = 0;
    void fields(auto& io) { io(selfIsSign, continuousRank, selfKillNumRank); }
};
