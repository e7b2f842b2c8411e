// The records of the 3v3 match.
#pragma once

#include "Common/net/Wire.h"

/// The player's standing.
struct Vey_3v3MatchData {
    uint64_t selfFightPower = 0;
    uint32_t selfRank = 0;
    uint32_t selfScore = 0;
    /// The free draws that are left of a new own team, and of new opponents.
    uint8_t refreshSelf = 0;
    uint8_t refreshOther = 0;
    /// The server times at which the match opens and closes.
    uint32_t nextTimeTamp = 0;
    uint32_t colosTime = 0;
};

struct Vey_3v3MatchMember {
    uint32_t roleID = 0;
    uint64_t fightPower = 0;
    bool isMale = false;
    uint8_t title = 0;
    uint32_t head = 0;
    uint16_t level = 0;
    std::string roleName;

    void fields(auto& io) { io(roleID, fightPower, isMale, title, head, level, roleName); }
};

/// A member after the fight.
struct Vey_3v3MatchMember2 : Vey_3v3MatchMember {
    bool isDead = false;

    void fields(auto& io) {
        Vey_3v3MatchMember::fields(io);
        io(isDead);
    }
};

struct Vey_3v3RankMember : Vey_3v3MatchMember {
    uint32_t score = 0;
    uint32_t rank = 0;

    void fields(auto& io) {
        Vey_3v3MatchMember::fields(io);
        io(score, rank);
    }
};

/// One of the player's own fights.
struct Vey_3v3Record {
    uint32_t time = 0;
    bool isWin = false;
    uint32_t addExp = 0;
    uint32_t addCoin = 0;
    uint32_t addScore = 0;
    std::vector<std::string> selfNames;
    std::vector<std::string> otherNames;
    std::vector<uint64_t> replayIDs;

    /// The names of a side, with commas between them.
    std::string getSelfNameList() const;
    std::string getOtherNameList() const;

    void fields(auto& io) { io(time, isWin, addExp, addCoin, addScore, selfNames, otherNames, replayIDs); }
};

/// A fight in which one player beat a whole team.
struct Vey_1v3Record {
    bool isWin = false;
    uint32_t time = 0;
    std::string winName;
    std::string godName;
    std::vector<uint64_t> replayIDs;

    void fields(auto& io) { io(isWin, time, winName, godName, replayIDs); }
};

struct Vey_3v3GainReward {
    bool isWin = false;
    uint32_t addCoin = 0;
    uint32_t addExp = 0;
    uint32_t addScore = 0;
    uint32_t oldRank = 0;
    uint32_t newRank = 0;

    void fields(auto& io) { io(isWin, addCoin, addExp, addScore, oldRank, newRank); }
};

struct Vey_3v3GainResult : Vey_3v3GainReward {
    uint8_t refreshSelf = 0;
    uint8_t refreshOther = 0;

    void fields(auto& io) {
        Vey_3v3GainReward::fields(io);
        io(refreshSelf, refreshOther);
    }
};
