// The records of the king race: a fight between two players, a round of it as the lists show it, a player of
// a group and an occupied place of the finals bracket.
#pragma once

#include <string>
#include <vector>

#include "Common/net/Wire.h"

/// One fight: as many rounds as it has replays, the sides taking turns to attack.
struct Vey_RaceRecord {
    std::string atkName;
    std::string defName;
    /// Of each round, in order.
    std::vector<uint64_t> recordUIDs;
    uint32_t atkRoleId = 0;
    uint32_t defRoleId = 0;
    uint64_t atkFightPower = 0;
    uint64_t defFightPower = 0;
    /// In a group, its knock-out round: 1 is the group's final, 9 the round of 512.
    uint8_t step = 0;
    uint8_t groupId = 0;
    bool atkIsMale = false;
    bool defIsMale = false;
    uint8_t atkTitle = 0;
    uint8_t defTitle = 0;
    uint32_t atkHead = 0;
    uint32_t defHead = 0;
    /// Of each round: not 0 when the side that attacked in it won.
    std::vector<uint8_t> roundResults;

    /// The rounds that have both a replay and a result.
    size_t roundCount() const { return std::min(recordUIDs.size(), roundResults.size()); }
    uint64_t firstReplay() const { return recordUIDs.empty() ? 0 : recordUIDs.front(); }
    /// Whether the record's attacker won its first round; without rounds, the attacker, as a tie is his.
    bool firstRoundWonByAttacker() const { return roundResults.empty() || roundResults.front() != 0; }
    bool roundWon(size_t index) const { return roundResults[index] != 0; }

    void fields(auto& io) {
        io(atkName, defName, recordUIDs, atkRoleId, defRoleId, atkFightPower, defFightPower, step, groupId);
        io(atkIsMale, defIsMale, atkTitle, defTitle, atkHead, defHead, roundResults);
    }
};

/// A fight of the finals and the bracket place (9 to 15) that it decided, which the reply carries beside it.
struct Vey_RaceRecordWithPos : Vey_RaceRecord {
    uint8_t pos = 0;
};

/// One round of a fight, seen from the side that attacked in it.
struct Vey_RaceRoundRecord {
    std::string atkName;
    std::string defName;
    uint32_t atkRoleId = 0;
    uint32_t defRoleId = 0;
    uint8_t step = 0;
    uint8_t groupId = 0;
    bool atkIsMale = false;
    bool defIsMale = false;
    uint32_t atkHead = 0;
    uint32_t defHead = 0;
    bool isAtkWin = false;
    uint64_t recordUID = 0;
    /// The rounds won so far by this round's attacker and defender, this one included.
    int atkScore = 0;
    int defScore = 0;

    const std::string& winnerName() const { return isAtkWin ? atkName : defName; }
};

/// A fight's outcome: the side with more rounds won, the attacker on a tie.
struct RaceResult {
    int winnerWins = 0;
    int loserWins = 0;
    std::string winnerName;
    std::string loserName;
    bool attackerWon = true;
};

/// Appends the fight's rounds in order; answers whether the list holds any afterwards.
bool resolvRaceRecord(const Vey_RaceRecord& record, std::vector<Vey_RaceRoundRecord>& rounds);
RaceResult getResult(const Vey_RaceRecord& record);

/// A player of a group.
struct Vey_RaceFighter {
    uint32_t roleId = 0;
    std::string roleName;
    uint64_t fightPower = 0;
    uint16_t roleLevel = 0;
    bool isMale = false;
    uint8_t title = 0;
    uint32_t head = 0;

    void fields(auto& io) { io(roleId, roleName, fightPower, roleLevel, isMale, title, head); }
};

/// A place of the finals bracket that a player has reached: 1 to 8 the finalists, 15 the champion.
struct Vey_RacePos {
    uint32_t roleId = 0;
    std::string roleName;
    bool isMale = false;
    uint8_t title = 0;
    uint32_t head = 0;
    uint8_t pos = 0;

    void fields(auto& io) { io(roleId, roleName, isMale, title, head, pos); }
};

/// The place record of a group's player, for a bracket head.
Vey_RacePos racePosOf(const Vey_RaceFighter& fighter);
