// The messages of the alien-war finals: the knockout of the eight group winners of the world king's
// battlefield, its lists of players and fights, and the bet on a quarter-finalist.
#pragma once

#include "Common/net/Wire.h"
#include "Common/text/ResultText.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/pvp/race/data/RaceRecords.h"

/// A line of a fight list: a fight, or the header of its round.
struct p_alien_finals_record {
    enum DataType : uint8_t { fight = 0, roundHeader = 1 };

    std::string atkName;
    uint32_t atkRoleID = 0;
    std::string defName;
    uint32_t defRoleID = 0;
    bool isAtkWin = true;
    uint64_t replayUID = 0;
    uint8_t dataType = roundHeader;
    int32_t round = -1;

    /// A fight on the wire.
    void fields(auto& io) {
        if constexpr (std::decay_t<decltype(io)>::reading) {
            round = -1;
            dataType = fight;
        }
        io(atkName, atkRoleID, defName, defRoleID, isAtkWin, replayUID);
    }
};

/// One round of a match or group: its number (0 for none) and its fights.
struct p_alien_finals_round_record {
    uint8_t round = 255;
    std::vector<p_alien_finals_record> fights;

    /// The fights, after a header when the round has a number.
    std::vector<p_alien_finals_record> lines() const;
    void fields(auto& io) { io(round, fights); }
};

/// Phases of the finals.
enum class FinalsStatus : uint8_t {
    notStarted = 0,
    allocation = 1,
    groups = 2,
    quarterFinals = 3,
    semiFinals = 4,
    final = 5,
};

/// Player lists: 11 to 18 the groups, 2 the quarter-finalists, 3 the semi-finalists, 4 the finalists, 5 the
/// winner.
constexpr int playerListKey(int type, int group) {
    return group == 0 ? type : type * 10 + group;
}
/// Record lists: 11 to 18 the groups' fights; 31 to 34, 41, 42 and 51 the knockout matches.
constexpr int recordListKey(int type, int group) {
    return type * 10 + group;
}

/// Asks for the list under a type and group.
template <MessageId Id>
struct AlienFinalsListRequest {
    static constexpr MessageId id = Id;
    int8_t type = 0;
    int8_t group = 0;
    void fields(auto& io) { io(type, group); }
};

using AlienFinalsRecords = AlienFinalsListRequest<13647>;

struct AlienFinalsRecordsReply {
    static constexpr MessageId id = 13648;
    uint8_t type = 0;
    uint8_t group = 0;
    std::vector<p_alien_finals_round_record> rounds;
    void fields(auto& io) { io(type, group, rounds); }
};

using AlienFinalsList = AlienFinalsListRequest<13650>;

struct AlienFinalsListReply {
    static constexpr MessageId id = 13651;
    uint8_t type = 0;
    uint8_t group = 0;
    std::vector<Vey_RaceFighter> fighters;
    void fields(auto& io) { io(type, group, fighters); }
};

struct AlienFinalsGuess {
    static constexpr MessageId id = 13652;
    uint32_t roleID = 0;
    /// 1 to 3.
    int8_t stakeLevel = 0;
    void fields(auto& io) { io(roleID, stakeLevel); }
};

using AlienFinalsGuessResult = ResultMessage<13653>;

struct AlienFinalsFightReplay {
    static constexpr MessageId id = 13654;
    int64_t replayID = 0;
    void fields(auto& io) { io(replayID); }
};

struct AlienFinalsFightReplayReply {
    static constexpr MessageId id = 13655;
    sc_fight fight;
    void fields(auto& io) { io(fight); }
};

using AlienFinalsInfo = EmptyMessage<13656>;

struct AlienFinalsInfoReply {
    static constexpr MessageId id = 13657;
    FinalsStatus status = FinalsStatus::notStarted;
    /// 0 once the phase's fights are over; in the final, its round.
    uint8_t round = 0;
    uint32_t endTime = 0;
    void fields(auto& io) { io(status, round, endTime); }
};

using AlienFinalsStakeList = EmptyMessage<13658>;

/// The count may name more stakes than follow: only the first three amounts come.
struct AlienFinalsStakeListReply {
    static constexpr MessageId id = 13659;
    static constexpr int16_t mostAmounts = 3;
    std::vector<uint32_t> amounts;
    void fields(auto& io) {
        auto count = static_cast<int16_t>(amounts.size());
        io(count);
        const auto sent = static_cast<size_t>(std::clamp<int16_t>(count, 0, mostAmounts));
        if constexpr (std::decay_t<decltype(io)>::reading) amounts.resize(sent);
        for (size_t index = 0; index < std::min(sent, amounts.size()); ++index) io(amounts[index]);
    }
};

using AlienFinalsSelfInfo = EmptyMessage<13660>;

struct AlienFinalsSelfInfoReply {
    static constexpr MessageId id = 13661;
    int32_t guessRoleID = 0;
    uint8_t guessRank = 0;
    uint8_t groupID = 0;
    void fields(auto& io) { io(guessRoleID, guessRank, groupID); }
};

inline constexpr ResultText alienFinalsGuessTexts[] = {
    {0, TextId{"40000052"}}, {1, TextId{"40000053"}}, {2, TextId{"40000054"}},
    {3, TextId{"40000055"}}, {4, TextId{"40000056"}}, {5, TextId{"40000057"}},
};
