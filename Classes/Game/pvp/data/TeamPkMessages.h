// The messages of the 3v3 match. Where both sides travel, the player's comes first.
#pragma once

#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/pvp/data/Vey_3v3MatchData.h"

/// Answered by one of the next three.
/// Answered by TeamPkOpen, TeamPkClose or TeamPkNotOpen.
using TeamPkInfo = AnsweredBy<EmptyMessage<13501>, 13502, 13504, 13521>;

// Rank comes before score here, while TeamPkClose sends score before rank, so the two layouts
// can't share one field list. The closing time follows both teams, so it can be read only once the
// lists are through.
struct TeamPkOpen {
    static constexpr MessageId id = 13502;
    uint64_t fightPower = 0;
    uint32_t rank = 0;
    uint32_t score = 0;
    uint8_t refreshSelf = 0;
    uint8_t refreshOther = 0;
    std::vector<Vey_3v3MatchMember> selfTeam;
    std::vector<Vey_3v3MatchMember> otherTeam;
    uint32_t closeTime = 0;
    void fields(auto& io) {
        io(fightPower, rank, score, refreshSelf, refreshOther, selfTeam, otherTeam, closeTime);
    }
};

// The featured players take the place of the opponents in the state that Vey_3v3MatchInterface
// keeps. Neither the own team nor the free draws are sent, so those keep their last values there.
struct TeamPkClose {
    static constexpr MessageId id = 13504;
    uint64_t fightPower = 0;
    uint32_t score = 0;
    uint32_t rank = 0;
    uint32_t nextOpenTime = 0;
    std::vector<Vey_3v3MatchMember> featured;
    void fields(auto& io) { io(fightPower, score, rank, nextOpenTime, featured); }
};

// The value is kept as it comes and handed out by getNotOpenValue. The open flag isn't touched by
// this answer.
struct TeamPkNotOpen {
    static constexpr MessageId id = 13521;
    uint16_t value = 0;
    void fields(auto& io) { io(value); }
};

using TeamPkNewStatus = EmptyMessage<13531>;

// Sets the same open flag that TeamPkOpen raises and TeamPkClose lowers, without bringing any
// standing.
struct TeamPkNewStatusReply {
    static constexpr MessageId id = 13532;
    bool isOpen = false;
    void fields(auto& io) { io(isOpen); }
};

// The teams. Success is 0 here.

enum class TeamPkSide : uint8_t { self = 1, other = 2 };

struct TeamPkRefresh {
    static constexpr MessageId id = 13505;
    // Starts as 0, which is neither self nor other, so a sender has to name the side.
    TeamPkSide side{};
    void fields(auto& io) { io(side); }
};

struct TeamPkRefreshResult {
    static constexpr MessageId id = 13506;
    TeamPkSide side{};
    uint8_t result = 0;
    std::vector<Vey_3v3MatchMember> team;
    void fields(auto& io) {
        io(side, result);
        // The team is on the wire only after a success, so the result must be read first. After a
        // failure the list stays empty, and the handler then leaves both teams alone.
        if (result == 0) io(team);
    }
};
inline constexpr ResultText teamPkRefreshFailures[] = {{1, "钻石不足"}, {2, "活动已结束"}};

// Places count from 1, as swapSelfTeam subtracts 1 from each. The answer repeats neither of them,
// so the sender has to remember the move.
struct TeamPkMove {
    static constexpr MessageId id = 13519;
    uint8_t from = 0;
    uint8_t to = 0;
    void fields(auto& io) { io(from, to); }
};

using TeamPkMoveResult = ResultMessage<13520>;
inline constexpr ResultText teamPkMoveFailures[] = {{1, "参数错误"}, {2, "不可移动"}};

// Fighting.

/// Answered by TeamPkFightResult, or by TeamPkFightError when it is refused.
using TeamPkFight = AnsweredBy<EmptyMessage<13507>, 13508, 13522>;

// The gain mixes totals and a difference: newRank and the free draws replace the old values, while
// addScore is added to the score. The two sides show who fought and who died; the two new teams
// are those for the next fight.
struct TeamPkFightResult {
    static constexpr MessageId id = 13508;
    Vey_3v3GainResult gain;
    std::vector<Vey_3v3MatchMember2> selfSide;
    std::vector<Vey_3v3MatchMember2> otherSide;
    std::vector<sc_fight> fights;
    std::vector<Vey_3v3MatchMember> newSelfTeam;
    std::vector<Vey_3v3MatchMember> newOtherTeam;
    void fields(auto& io) { io(gain, selfSide, otherSide, fights, newSelfTeam, newOtherTeam); }
};

using TeamPkFightError = ResultMessage<13522>;
inline constexpr ResultText teamPkFightFailures[] = {
    {1, "未开放此功能"},
    {2, "数据异常"},
    {3, "您的挑战次数不足！"},
    {4, "活动已关闭"},
};

// The ranking and the records.

using TeamPkRank = EmptyMessage<13510>;

struct TeamPkRankReply {
    static constexpr MessageId id = 13511;
    uint32_t selfRank = 0;
    /// The best comes last.
    std::vector<Vey_3v3RankMember> rows;
    void fields(auto& io) { io(selfRank, rows); }
};

using TeamPkRecord = EmptyMessage<13513>;

struct TeamPkRecordReply {
    static constexpr MessageId id = 13514;
    std::vector<Vey_1v3Record> records;
    void fields(auto& io) { io(records); }
};

using TeamPkSelfRecord = EmptyMessage<13516>;

struct TeamPkSelfRecordReply {
    static constexpr MessageId id = 13517;
    std::vector<Vey_3v3Record> records;
    void fields(auto& io) { io(records); }
};

// Replays: of a 1v3 record, and under the second id of one of the player's own.

struct TeamPkFightReplay {
    // Both kinds of replay share this body and differ only in the id, so one of the player's own
    // must be sent with selfId given explicitly.
    static constexpr MessageId id = 13523;
    static constexpr MessageId selfId = 13525;
    std::vector<uint64_t> replayIDs;
    void fields(auto& io) { io(replayIDs); }
};

struct TeamPkFightReplayResult {
    static constexpr MessageId id = 13524;
    static constexpr MessageId selfId = 13526;
    uint8_t result = 0;
    std::vector<sc_fight> fights;
    std::vector<Vey_3v3MatchMember2> selfSide;
    std::vector<Vey_3v3MatchMember2> otherSide;
    void fields(auto& io) {
        io(result);
        // Success is 1 here, not 0 as for a refresh or a move. With another result the three lists
        // are neither read nor written and stay empty.
        if (result == 1) io(fights, selfSide, otherSide);
    }
};
inline constexpr ResultText teamPkReplayFailures[] = {{2, "查询的战报不存在"}};
