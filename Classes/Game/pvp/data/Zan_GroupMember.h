// The records of a party: its members, and the messages that the client keeps about it.
#pragma once

#include <limits>
#include <optional>

#include "Common/net/Wire.h"

enum class GroupType : uint8_t {
    none = 0,
    ordinary = 1,
    /// Two members who play the double battle.
    ranked = 2,
};

struct Zan_GroupMember {
    uint32_t roleID = 0;
    std::string roleName;
    uint8_t roleSex = 1;
    uint32_t roleHead = 0;
    uint8_t roleTitle = 0;
    uint16_t roleLevel = 0;
    uint64_t roleFightPower = 0;
    uint32_t rolePosition = 0;

    void fields(auto& io) {
        io(roleID, roleName, roleSex, roleHead, roleTitle, roleLevel, roleFightPower, rolePosition);
    }
};

struct GroupState {
    GroupType teamType = GroupType::none;
    uint64_t teamID = 0;
    uint32_t teamLeaderID = 0;
    std::vector<uint32_t> viceLeaders;
    std::vector<Zan_GroupMember> members;

    void fields(auto& io) { io(teamType, teamID, teamLeaderID, viceLeaders, members); }
};

struct GroupInvitation {
    /// The inviter.
    Zan_GroupMember member;
    GroupType teamType = GroupType::none;
    /// Goes back unchanged in the answer.
    uint8_t teamStatus = 0;
    uint64_t teamID = 0;
    /// The server time at which it expires.
    uint64_t endtime = 0;

    void fields(auto& io) { io(member, teamType, teamStatus, teamID, endtime); }
};

/// In brackets, what a message's two texts hold.
enum class GroupInfoType : uint8_t {
    none = 0,
    invitation = 1,
    invitedSomeone = 2,   // (the invited)
    accepted = 3,         // (who answered)
    refused = 4,          // (who answered)
    memberLeft = 5,       // (the leaver)
    removedSomeone = 6,   // (the remover, the removed)
    wasRemoved = 7,       // likewise
    otherRemoved = 8,     // likewise
    disbandedBySelf = 9,  // (the leader)
    disbanded = 10,       // likewise
    madeViceLeader = 11,
    lostViceLeader = 12,
    gaveLeadership = 13,  // (the old leader, the new)
    gotLeadership = 14,   // likewise
    leaderChanged = 15,   // likewise
    brokeUp = 16,
    talk = 17,  // (the speaker, the line)
    enteredRanked = 18,
    leftRanked = 19,
};

/// An invitation, a notice or a line of team talk.
struct Zan_InvitedInfo {
    uint64_t requestID = std::numeric_limits<uint64_t>::max();
    GroupInfoType infoType = GroupInfoType::none;
    std::string activityName;
    std::string unActivityName;
    std::optional<GroupInvitation> invitation;
};
