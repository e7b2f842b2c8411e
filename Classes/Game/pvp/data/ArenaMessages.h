// The messages of the arena: the ladder, ranked and free fights, and the replays of the top eight.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"

/// One player of the ladder.
struct Zan_DataPVPRank {
    uint32_t roleID = 0;
    bool isMale = false;
    uint16_t roleLevel = 0;
    uint8_t roleTitle = 0;
    std::string name;
    uint64_t roleFightPower = 0;
    /// 1 is the best.
    uint16_t roleRank = 0;
    uint32_t head = 0;
    /// Worked out by the client.
    bool canFight = false;

    // The order here is the order on the wire. canFight is left out, so it is still false after a
    // list has been read, until the client sets it.
    void fields(auto& io) { io(roleID, isMale, roleLevel, roleTitle, name, roleFightPower, roleRank, head); }
};

using PvpGetList = EmptyMessage<10801>;

struct PvpGetListReply {
    static constexpr MessageId id = 10802;
    uint16_t ownRank = 0;
    std::vector<Zan_DataPVPRank> opponents;
    void fields(auto& io) { io(ownRank, opponents); }
};

struct PvpFight {
    static constexpr MessageId id = 10804;
    // The default, which goes out when the caller sets no rank. It is the largest value the field
    // can hold.
    static constexpr uint16_t unknownRank = 0xffff;
    uint32_t roleID = 0;
    uint16_t rank = unknownRank;
    void fields(auto& io) { io(roleID, rank); }
};

struct PvpFightResult {
    static constexpr MessageId id = 10805;
    // Results from 4 up have no name here; their texts stand in pvpFightLogLines.
    enum : uint8_t { fought = 1, rankChanged = 2, noTriesLeft = 3 };
    uint8_t result = 0;
    /// Any count but 0 stands for the one fight.
    uint16_t fightCount = 0;
    sc_fight fight;
    uint16_t newRank = 0;
    uint32_t coin = 0;
    uint32_t reputation = 0;

    void fields(auto& io) {
        io(result);
        // The count comes only with a fought result, and the fight only with a count other than 0.
        // A result of 2 or 3 therefore ends the message at once: fightCount keeps its default of
        // 0, and the next line reads nothing. A result of 1 with a count of 0 brings no fight
        // either, so the count has to be checked before the fight is used.
        if (result == fought) io(fightCount);
        if (fightCount != 0) io(fight, newRank, coin, reputation);
    }
};
/// These go to the log alone.
inline constexpr ResultText pvpFightLogLines[] = {
    {4, "发起决斗失败，点的太快了，上一次战斗还在计算中"},
    {5, "发起决斗失败，该主攻正在被别的玩家决斗中"},
    {6, "发起决斗失败，不能决斗自己"},
    {otherResult, "sc_pvp_fight fail. errcode:%d"},
};

struct p_pvp_replay_info {
    std::string firstName;
    std::string secondName;
    /// Goes into the report's text; the second is not shown.
    uint16_t firstNumber = 0;
    uint16_t secondNumber = 0;
    uint64_t replayID = 0;
    uint32_t time = 0;
    void fields(auto& io) { io(firstName, secondName, firstNumber, secondNumber, replayID, time); }
};

using PvpGetFirstEightReplays = EmptyMessage<10806>;

struct PvpGetFirstEightReplaysReply {
    static constexpr MessageId id = 10807;
    std::vector<p_pvp_replay_info> replays;
    void fields(auto& io) { io(replays); }
};

struct PvpEightReplay {
    static constexpr MessageId id = 10809;
    uint64_t replayID = 0;
    void fields(auto& io) { io(replayID); }
};

struct PvpEightReplayResult {
    static constexpr MessageId id = 10810;
    static constexpr uint8_t expired = 2;
    uint8_t result = 0;
    sc_fight fight;
    void fields(auto& io) {
        io(result);
        // Every result but 2 is taken to carry a fight, even one with no name here. The free
        // fight's reply is the other way round: there only 1 carries one.
        if (result != expired) io(fight);
    }
};

struct PvpFreeFight {
    static constexpr MessageId id = 10811;
    uint32_t roleID = 0;
    // Names the opponent alone; unlike PvpFight, it sends no rank.
    void fields(auto& io) { io(roleID); }
};

struct PvpFreeFightResult {
    static constexpr MessageId id = 10812;
    uint8_t result = 0;
    sc_fight fight;
    void fields(auto& io) {
        io(result);
        // With another result the fight keeps its defaults, so the result has to be looked at
        // first.
        if (result == 1) io(fight);
    }
};

using PvpGetFreeFightLevel = EmptyMessage<10813>;

struct PvpGetFreeFightLevelReply {
    static constexpr MessageId id = 10814;
    uint32_t level = 0;
    void fields(auto& io) { io(level); }
};
