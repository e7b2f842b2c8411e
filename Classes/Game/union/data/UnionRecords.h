// The union's records. On the wire a union is a "family".
#pragma once

#include <string>

#include "Common/Lookup.h"
#include "Common/net/Wire.h"
#include "Game/player/data/UnionMember.h"

/// The player's own union.
struct Vey_FamilyInfo {
    /// Worked out by the client.
    bool isHasUnion = false;
    uint32_t familyID = 0;
    std::string name;
    int16_t level = 0;
    uint32_t createRoleID = 0;
    std::string createRoleName;
    uint32_t ownerRoleID = 0;
    std::string ownerRoleName;
    int16_t curNum = 0;
    /// All the experience that the union has gathered.
    int32_t activePoints = 0;
    /// For the members' eyes; the slogan is public.
    std::string notice;
    std::vector<Vey_FamilyMember> members;
    /// On the player's server; 0 when unranked.
    int32_t rank = 0;
    uint32_t createTime = 0;
    int32_t familyScore = 0;
    int32_t worldRank = 0;
    std::string slogan;
    int64_t fightPower = 0;
    /// On all servers; 0 when unranked.
    int32_t crossRank = 0;
    /// Only stored.
    std::string trailingText;

    const Vey_FamilyMember* getMemberByUID(uint32_t roleID) const {
        return findBy(members, &Vey_FamilyMember::roleID, roleID);
    }
    int memberLimit() const { return 2 * (level + 9); }

    /// Takes all but `isHasUnion`. An empty text keeps the stored one, as long as the union is the same.
    void update(Vey_FamilyInfo sent);

    void fields(auto& io) {
        io(familyID, name, level, createRoleID, createRoleName, ownerRoleID, ownerRoleName, curNum);
        io(activePoints, notice, members, rank, createTime, familyScore, worldRank, slogan, fightPower);
        io(crossRank, trailingText);
    }
};

/// One union of a ranking or a search.
struct Vey_FamilySummary {
    uint32_t familyID = 0;
    std::string name;
    std::string ownerRoleName;
    int16_t curNum = 0;
    int16_t level = 0;
    int32_t rank = 0;
    std::string notice;
    /// The player has applied to it.
    bool isRequest = false;
    uint32_t owernRoleID = 0;
    int32_t worldRank = 0;
    std::string slogan;
    int64_t fightPower = 0;
    int32_t score = 0;
    int32_t crossRank = 0;
    uint16_t serverID = 0;

    static Vey_FamilySummary create(const Vey_FamilyInfo& info, uint16_t serverID);

    void fields(auto& io) {
        io(familyID, name, ownerRoleName, curNum, level, rank, notice);
        exactFlag(io, isRequest);
        io(owernRoleID, worldRank, slogan, fightPower, score, crossRank, serverID);
    }
};

/// A player's application to the union.
struct Vey_FamilyReuest {
    uint32_t roleID = 0;
    std::string roleName;
    int16_t level = 0;
    int64_t fightPower = 0;
    uint32_t timestamp = 0;
    uint32_t familyID = 0;
    bool isOnLine = false;
    uint32_t offLineTime = 0;
    uint32_t head = 0;
    uint8_t title = 0;
    bool isMale = false;

    void fields(auto& io) {
        io(roleID, roleName, level, fightPower, timestamp, familyID);
        exactFlag(io, isOnLine);
        io(offLineTime, head, title, isMale);
    }
};

struct Vey_FamilyLogDtl {
    uint32_t roleID = 0;
    std::string roleName;
    uint32_t head = 0;
    int32_t roleLevel = 0;
    uint32_t timeStamp = 0;
    /// Selects the template of the line.
    uint32_t type = 0;
    /// The other party, or the object of the entry.
    std::string secondText;
    uint8_t title = 0;
    bool isMale = false;

    void fields(auto& io) {
        io(roleID, roleName, head, roleLevel, timeStamp, type, secondText, title, isMale);
    }
};

/// A member's line in the donation ranking.
struct Vey_FamilyDonateInfo {
    uint32_t roleID = 0;
    UnionTitle familyTitle = UnionTitle::member;
    std::string roleName;
    bool isMale = false;
    int16_t level = 0;
    int64_t donateComtribution = 0;
    uint32_t head = 0;
    uint8_t title = 0;

    void fields(auto& io) {
        io(roleID, familyTitle, roleName, isMale, level, donateComtribution, head, title);
    }
};

struct Vey_FamilyDonateContributionUnit {
    int8_t star = 0;
    int64_t donateNum = 0;
    void fields(auto& io) { io(star, donateNum); }
};

/// All that one member has donated.
struct Vey_FamilyDonateContribution {
    uint32_t roleID = 0;
    int64_t gold = 0;
    int64_t coin = 0;
    int64_t reputation = 0;
    std::vector<Vey_FamilyDonateContributionUnit> gerArray;
    std::vector<Vey_FamilyDonateContributionUnit> itemArray;

    void fields(auto& io) { io(roleID, gold, coin, reputation, gerArray, itemArray); }
};
