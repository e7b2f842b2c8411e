// The messages of the match rooms, where a raid's players confirm before its war starts.
#pragma once

#include "Game/raids/data/RaidRecords.h"

/// None when the id's top four bits name no raid.
constexpr std::optional<RaidKind> raidOfRoom(uint32_t roomID) {
    const uint32_t kind = roomID >> 28;
    return kind < std::size(raidKinds) ? std::optional(raidKinds[kind]) : std::nullopt;
}

enum class MatchStatus : int8_t { waiting = 0, ready = 1, left = 2 };

struct Vey_MatchGroupMemberData {
    uint32_t roleID = 0;
    int32_t headID = 0;
    int8_t campID = 0;
    MatchStatus status{};
    int8_t roleSex = 0;
    int8_t roleTitle = 0;
    /// Not on the wire: the raid whose room the member is in.
    RaidKind room{};

    void fields(auto& io) { io(roleID, headID, campID, status, roleSex, roleTitle); }
};

struct MatchRoom {
    /// 0 when no room is open.
    uint32_t roomID = 0;
    std::vector<Vey_MatchGroupMemberData> members;
    /// The members must be ready by then.
    int32_t endTime = 0;

    void fields(auto& io) { io(roomID, members, endTime); }
};

struct MatchRoomId {
    uint32_t roomID = 0;
    void fields(auto& io) { io(roomID); }
};

using MatchRoomInit = RecordMessage<21002, MatchRoom>;
using MatchRoomReady = AnsweredBy<RecordMessage<21009, MatchRoomId>, 21003>;
using MatchRoomExit = AnsweredBy<RecordMessage<21011, MatchRoomId>, 21006>;
using MatchRoomClose = RecordMessage<21012, MatchRoomId>;

/// Goes to every member.
struct MatchRoomReadyReply {
    static constexpr MessageId id = 21003;
    uint32_t roomID = 0;
    uint32_t roleID = 0;
    void fields(auto& io) { io(roomID, roleID); }
};

/// Goes to every member. The room ends with it.
struct MatchRoomExitReply {
    static constexpr MessageId id = 21006;
    uint32_t roomID = 0;
    std::vector<uint32_t> leavers;
    void fields(auto& io) { io(roomID, leavers); }
};
