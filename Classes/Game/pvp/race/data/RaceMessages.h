// The messages of the king race, and the texts of their result codes.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/pvp/race/data/RaceRecords.h"

struct RaceHistory {
    static constexpr MessageId id = 13404;
    /// Callers send 0.
    uint8_t kind = 0;
    uint8_t group = 0;
    uint16_t firstIndex = 0;
    uint16_t count = 0;
    void fields(auto& io) { io(kind, group, firstIndex, count); }
};

struct RaceHistoryReply {
    static constexpr MessageId id = 13405;
    /// Of the last fight of the page before.
    uint8_t lastStep = 0;
    uint8_t group = 0;
    std::vector<Vey_RaceRecord> records;
    void fields(auto& io) { io(lastStep, group, records); }
};

using RaceReplay = ValueMessage<13406, uint64_t>;

struct RaceReplayReply {
    static constexpr MessageId id = 13407;
    static constexpr uint8_t expired = 2;
    uint8_t result = 0;
    sc_fight fight;
    void fields(auto& io) {
        io(result);
        if (result != expired) io(fight);
    }
};

using RaceFightList = ValueMessage<13408, uint8_t>;

struct RaceFightListReply {
    static constexpr MessageId id = 13409;
    uint8_t group = 0;
    std::vector<Vey_RaceFighter> fighters;
    void fields(auto& io) { io(group, fighters); }
};

using RaceSign = EmptyMessage<13410>;
using RaceSignReply = ResultMessage<13411>;
inline constexpr ResultText raceSignFailures[] = {
    {1, "不在报名时间内"}, {2, "角色等级不够"}, {3, "角色已报名"},
    {4, "报名名额已满"},   {5, "系统错误"},     {6, "获取角色信息失败"},
};

using RaceInfo = EmptyMessage<13412>;

struct RaceInfoReply {
    static constexpr MessageId id = 13413;
    uint8_t step = 0;
    /// When the step ends.
    uint32_t timeStap = 0;
    uint16_t sessionId = 0;
    bool isSign = false;
    std::vector<Vey_RacePos> raceList;
    std::string kingName;
    uint32_t kingID = 0;
    uint8_t groupId = 0;
    bool autoSign = false;
    void fields(auto& io) {
        io(step, timeStap, sessionId, isSign, raceList, kingName, kingID, groupId, autoSign);
    }
};

/// Asks the server to push the fights of the live group or round while the player watches.
using RaceEnter = EmptyMessage<13414>;
using RaceLeave = EmptyMessage<13415>;

using RacePosHistory = ValueMessage<13417, uint8_t>;

struct RacePosHistoryReply {
    static constexpr MessageId id = 13418;
    uint8_t pos = 0;
    Vey_RaceRecord record;
    void fields(auto& io) { io(pos, record); }
};

/// A fight just played, to those who watch.
using RaceNewFight = RecordMessage<13401, Vey_RaceRecord>;
/// A place of the bracket newly taken.
using RaceNewPos = RecordMessage<13419, Vey_RacePos>;

struct RaceNewStatus {
    static constexpr MessageId id = 13420;
    uint8_t step = 0;
    uint32_t timeStap = 0;
    void fields(auto& io) { io(step, timeStap); }
};

using RaceIsOpen = EmptyMessage<13421>;
using RaceIsOpenReply = ValueMessage<13422, bool>;

using RaceAutoSign = EmptyMessage<13423>;
/// 0 when automatic sign-up is on.
using RaceAutoSignReply = ResultMessage<13424>;
using RaceAutoUnsign = EmptyMessage<13425>;
/// 0 when automatic sign-up is off.
using RaceAutoUnsignReply = ResultMessage<13426>;

using RaceSelfRecord = EmptyMessage<13427>;

struct RaceSelfRecordReply {
    static constexpr MessageId id = 13428;
    std::vector<Vey_RaceRecord> records;
    void fields(auto& io) { io(records); }
};

using RaceGuessInfo = EmptyMessage<13429>;

struct RaceGuessInfoReply {
    static constexpr MessageId id = 13430;
    uint32_t guessCoin = 0;
    /// 0 before a guess.
    uint32_t guessRoleID = 0;
    std::vector<uint32_t> coinChoices;
    void fields(auto& io) { io(guessCoin, guessRoleID, coinChoices); }
};

struct RaceGuess {
    static constexpr MessageId id = 13431;
    uint32_t coin = 0;
    uint32_t roleID = 0;
    void fields(auto& io) { io(coin, roleID); }
};

using RaceGuessReply = ResultMessage<13432>;
inline constexpr ResultText raceGuessResults[] = {
    {0, "竞猜成功"}, {1, "金币不足"},         {2, "不在竞猜时间内"},
    {3, "已竞猜"},   {4, "选择的选手不正确"}, {5, "非法金币数量"},
};
