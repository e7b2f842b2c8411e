// The match rooms: a moment after a sign-up the queue gathers the party and invented players into a room,
// whose members get ready one by one. When all are, the war begins; when one leaves, the room breaks up;
// when the time runs out first, those who were not ready are out of the queue.
#include "Game/raids/data/DragonMessages.h"
#include "Game/raids/data/GalacticaMessages.h"
#include "Game/raids/data/KarosMessages.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/data/TwinsMessages.h"
#include "sandbox/Server.h"
#include "sandbox/player/Townsfolk.h"
#include "sandbox/pvp/Party.h"
#include "sandbox/raids/RaidState.h"

namespace sandbox {
namespace {

constexpr float matchSeconds = 3;
/// The others get ready one a second, or all within this long in a bigger room.
constexpr float firstReadySeconds = 1.5f, readyGapSeconds = 1, othersReadyWithin = 4;
constexpr float warStartSeconds = 1;
constexpr int32_t readySeconds = 30;
/// A war counts down this long on its map before it begins.
constexpr int32_t preparationSeconds = 12;
/// Where the invented members of the rooms are taken from the town.
constexpr size_t firstStranger = 14;

size_t roomSize(RaidKind kind) {
    switch (kind) {
        case RaidKind::dragon: return 5;
        case RaidKind::twins: return 5;
        case RaidKind::karos:
        case RaidKind::galactica: break;
    }
    // Two camps of ten.
    return 20;
}

bool hasCamps(RaidKind kind) {
    return kind == RaidKind::karos || kind == RaidKind::galactica;
}

int32_t warSeconds(RaidKind kind) {
    return kind == RaidKind::dragon || kind == RaidKind::twins ? 2400 : 1800;
}

Vey_MatchGroupMemberData memberOf(const Townsperson& person, int8_t camp) {
    return {.roleID = person.roleId,
            .headID = static_cast<int32_t>(person.head),
            .campID = camp,
            .roleSex = static_cast<int8_t>(person.sex()),
            .roleTitle = static_cast<int8_t>(person.title)};
}

const RaidDescription& descriptionOf(RaidKind kind) {
    static constexpr const RaidDescription* raids[] = {&karosRaid, &dragonRaid, &galacticaRaid, &twinsRaid};
    return *raids[static_cast<size_t>(kind)];
}

uint32_t selfID(Player& player) {
    return asTownsperson(player).roleId;
}

/// The player and his party on their camp, and strangers for the rest.
std::vector<Vey_MatchGroupMemberData> gather(Player& player, RaidKind kind) {
    const int8_t ownCamp = hasCamps(kind) ? RaidCamp::defenders : 0;
    std::vector<Vey_MatchGroupMemberData> members{memberOf(asTownsperson(player), ownCamp)};
    for (const uint32_t mate : partyMatesOf(player)) {
        if (const Townsperson* person = findTownsperson(mate)) members.push_back(memberOf(*person, ownCamp));
    }
    const size_t size = roomSize(kind);
    for (size_t next = firstStranger; members.size() < size; ++next) {
        const Townsperson& person = townsperson(next);
        if (std::ranges::any_of(members, [&](const auto& m) { return m.roleID == person.roleId; })) continue;
        const bool otherCamp = hasCamps(kind) && members.size() >= size / 2;
        members.push_back(memberOf(person, otherCamp ? RaidCamp::attackers : ownCamp));
    }
    return members;
}

/// Null once the room is gone.
RaidStage* roomOf(Player& player, RaidKind kind, uint32_t roomID) {
    RaidStage& raid = raidOf(player, kind);
    return raid.roomID == roomID && roomID != 0 ? &raid : nullptr;
}

void startWhenAllReady(Player& player, RaidKind kind, uint32_t roomID) {
    RaidStage* raid = roomOf(player, kind, roomID);
    if (!raid ||
        !std::ranges::all_of(raid->members, [](const auto& m) { return m.status == MatchStatus::ready; }))
        return;
    player.after(warStartSeconds, [kind, roomID](Player& later) {
        RaidStage* room = roomOf(later, kind, roomID);
        if (!room) return;
        // The room ends as the war begins, and the war takes one of the day's battles.
        room->roomID = 0;
        later.push(MatchRoomClose{{roomID}});
        room->atWar = true;
        room->battleTimes = static_cast<int16_t>(std::max(0, room->battleTimes - 1));
        later.push(descriptionOf(kind).battleTimesPush, RaidBattleTimes{room->battleTimes});
        room->warEnd = static_cast<int32_t>(later.now()) + warSeconds(kind) + preparationSeconds;
        startRaidWar(later, kind);
    });
}

void markReady(Player& player, RaidKind kind, uint32_t roomID, uint32_t roleID) {
    RaidStage* raid = roomOf(player, kind, roomID);
    if (!raid) return;
    for (auto& member : raid->members) {
        if (member.roleID == roleID) member.status = MatchStatus::ready;
    }
}

/// Those who were not ready leave; the player with them, or else he waits for the next room.
void timeOut(Player& player, RaidKind kind, uint32_t roomID) {
    RaidStage* raid = roomOf(player, kind, roomID);
    if (!raid) return;
    MatchRoomExitReply exit{.roomID = roomID};
    for (const auto& member : raid->members) {
        if (member.status != MatchStatus::ready) exit.leavers.push_back(member.roleID);
    }
    raid->roomID = 0;
    const bool playerLeft = std::ranges::find(exit.leavers, selfID(player)) != exit.leavers.end();
    if (playerLeft) raid->queued = false;
    player.push(exit);
    if (!playerLeft) matchLater(player, kind);
}

void openRoom(Player& player, RaidKind kind) {
    RaidStage& raid = raidOf(player, kind);
    if (!raid.queued || raid.roomID != 0 || raid.atWar) return;
    RaidsState& state = player.state<RaidsState>();
    const uint32_t roomID = (static_cast<uint32_t>(kind) << 28) | (state.nextRoom++ & 0x0fffffff);
    raid.roomID = roomID;
    raid.members = gather(player, kind);
    const int32_t endTime = static_cast<int32_t>(player.now()) + readySeconds;
    player.push(MatchRoomInit{{roomID, raid.members, endTime}});

    const float gap =
        std::min(readyGapSeconds,
                 othersReadyWithin / static_cast<float>(std::max<size_t>(raid.members.size(), 3) - 2));
    float delay = firstReadySeconds;
    for (const auto& member : raid.members) {
        if (member.roleID == selfID(player)) continue;
        player.after(delay, [kind, roomID, roleID = member.roleID](Player& later) {
            if (!roomOf(later, kind, roomID)) return;
            markReady(later, kind, roomID, roleID);
            later.push(MatchRoomReadyReply{roomID, roleID});
            startWhenAllReady(later, kind, roomID);
        });
        delay += gap;
    }
    player.after(static_cast<float>(readySeconds + 1),
                 [kind, roomID](Player& later) { timeOut(later, kind, roomID); });
}

std::optional<RaidKind> raidOfRequest(uint32_t roomID, Player& player) {
    const std::optional<RaidKind> kind = raidOfRoom(roomID);
    return kind && roomOf(player, *kind, roomID) ? kind : std::nullopt;
}

}  // namespace

void matchLater(Player& player, RaidKind kind) {
    player.after(matchSeconds, [kind](Player& later) { openRoom(later, kind); });
}

void serveRaidRooms(Server& server) {
    server.answer([](Player& player, const MatchRoomReady& request) -> std::optional<MatchRoomReadyReply> {
        const std::optional<RaidKind> kind = raidOfRequest(request.roomID, player);
        if (!kind) return std::nullopt;
        markReady(player, *kind, request.roomID, selfID(player));
        startWhenAllReady(player, *kind, request.roomID);
        return MatchRoomReadyReply{request.roomID, selfID(player)};
    });
    server.answer([](Player& player, const MatchRoomExit& request) -> std::optional<MatchRoomExitReply> {
        const std::optional<RaidKind> kind = raidOfRequest(request.roomID, player);
        if (!kind) return std::nullopt;
        RaidStage& raid = raidOf(player, *kind);
        raid.roomID = 0;
        raid.queued = false;
        return MatchRoomExitReply{request.roomID, {selfID(player)}};
    });
}

}  // namespace sandbox
