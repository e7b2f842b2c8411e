// The records of the war between two unions: its calendar, sides, fighters and fights.
#pragma once

#include "Game/union/data/UnionRecords.h"

enum class UnionWarPhase { beforeSignUp, signUp, matching, battle, result, closed };

/// The server times at which the phases change.
struct UnionWarCalendar {
    uint32_t preBeginTime = 0;
    uint32_t preEndTime = 0;
    uint32_t randomEndTime = 0;
    uint32_t battleTime = 0;
    uint32_t resultTime = 0;

    UnionWarPhase phaseAt(uint32_t now) const;
    void fields(auto& io) { io(preBeginTime, preEndTime, randomEndTime, battleTime, resultTime); }
};

/// The union's standing in the war.
struct UnionWarInfo {
    uint8_t state = 0;
    bool isSign = false;
    /// The number of fighters that a sign-up needs.
    uint16_t signNeedNum = 0;
    uint16_t period = 0;
    UnionWarCalendar calendar;
    /// The union's total score.
    uint32_t scoreCount = 0;
    uint16_t getStars = 0;
    uint16_t attackTimes = 0;
    uint16_t attackTimesUsed = 0;
    uint16_t defendTimes = 0;
    uint16_t defendTimesUsed = 0;
    uint32_t nowRank = 0;
    /// What the last war did to the score.
    int16_t winScore = 0;
    uint16_t eqScore = 0;
    uint16_t loseScore = 0;

    void fields(auto& io) {
        io(wire::Unused{2}, state);
        exactFlag(io, isSign);
        io(signNeedNum, period, calendar, scoreCount, getStars, attackTimes, attackTimesUsed, defendTimes);
        io(defendTimesUsed, nowRank, winScore, eqScore, loseScore);
    }
};

/// How a war ended.
struct UnionWarOutcome {
    uint8_t fightResult = 0;
    uint16_t win_Star = 0;
    /// The enemy's stars.
    uint16_t em_Star = 0;
    uint32_t now_Rank = 0;
    /// 0 for none.
    uint32_t oldRank = 0;
    uint32_t enemySeverID = 0;
    std::string enemyName;

    void fields(auto& io) { io(fightResult, win_Star, em_Star, now_Rank, oldRank, enemySeverID, enemyName); }
};

struct Zan_UnionFighter {
    uint32_t roleId = 0;
    std::string roleName;
    UnionTitle familyTitle = UnionTitle::member;
    uint8_t isJoinWar = 0;
    /// Those that are left.
    uint8_t attackTimes = 0;
    /// The stars that can still be taken from the fighter.
    uint8_t defineTimes = 0;
    /// The stars that the fighter has won.
    uint8_t roleStar = 0;
    uint32_t head = 0;
    uint8_t title = 0;
    bool isMale = false;
    uint16_t level = 0;
    uint64_t fighterPower = 0;

    void fields(auto& io) {
        io(roleId, roleName, familyTitle, isJoinWar, attackTimes, defineTimes, roleStar, head, title);
        exactFlag(io, isMale);
        io(level, fighterPower);
    }
};

/// One side of the war.
struct Zan_FightUnionData {
    uint32_t familyId = 0;
    uint32_t serverId = 0;
    std::string name;
    uint32_t star = 0;
    uint32_t worldRank = 0;
    std::vector<Zan_UnionFighter> fighters;

    /// A side may come in several blocks: it has the last one's figures and the fighters of all.
    static Zan_FightUnionData join(const std::vector<Zan_FightUnionData>& blocks);
    /// Books a fight for whichever of the two belongs to this side.
    void moveStars(uint32_t attackerID, uint32_t defenderID, uint16_t stars);

    void fields(auto& io) { io(familyId, serverId, name, star, worldRank, fighters); }
};

/// One attack.
struct Zan_UnionFighteRecord {
    uint8_t winStar = 0;
    uint8_t result = 0;
    std::string attackerName;
    std::string defenderName;
    std::string winnerUnionName;
    uint64_t recordUID = 0;
    uint32_t attackRoleID = 0;
    uint32_t defenderRoleID = 0;

    bool attackerWon() const { return result == 2; }
    bool wasAttackOfUnion(std::string_view unionName) const {
        return (winnerUnionName == unionName) == attackerWon();
    }

    void fields(auto& io) {
        io(winStar, result, attackerName, defenderName, winnerUnionName, recordUID, attackRoleID,
           defenderRoleID);
    }
};

/// One union of the war's ranking.
struct Zan_FamilyFight_Ranker {
    uint32_t familyID = 0;
    uint16_t serverID = 0;
    uint16_t level = 0;
    uint32_t rank = 0;
    std::string name;
    std::string ownerRoleName;
    uint64_t fightPower = 0;
    uint16_t score = 0;

    static Zan_FamilyFight_Ranker create(const Vey_FamilyInfo& info, uint16_t serverID);

    void fields(auto& io) { io(familyID, serverID, level, rank, name, ownerRoleName, fightPower, score); }
};
