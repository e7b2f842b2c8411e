/*
 * Keeps one match room record for each raid and turns the server's room messages into changes to
 * it. A request goes out under a wait box, which the ready and exit replies take down again. An
 * opening room stores its members, moves the raid's manager to the in-room stage and shows the
 * dialog. Exit and close set the room id to 0 and leave the member list in place.
 */
#include "Game/raids/data/Vey_MatchManager.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/raids/data/RaidManager.h"
#include "Game/raids/data/RaidWindows.h"
#include "Game/ui/Zan_Message.h"

namespace {

// The inner braces fill the request's first base or member, so one body serves every request that
// starts with a room id.
template <class Request>
bool askRoom(uint32_t roomID) {
    // Exit and close write 0 into a record, so a tap on a room that has ended stops here, before a
    // wait box that no reply would remove.
    if (roomID == 0) return false;
    Zan_Message::showWait();
    send(Request{{roomID}});
    return true;
}

/// A short message counts from its room id on.
bool namesRoom(const SerBuffer& fields) {
    return fields.remaining() >= sizeof(MatchRoomId::roomID);
}

// Writes the three flags together, so no stage keeps a leftover of the one before. An open room
// gives true, true, false; a room that broke up while the player stays queued gives true, false,
// false.
void setStage(RaidManager& raid, bool signedUp, bool inRoom) {
    raid.setIsSign(signedUp);
    raid.setIsInReady(inRoom);
    raid.setIsInWar(false);
}

}  // namespace

Vey_MatchManager::Vey_MatchManager() {
    listen(&Vey_MatchManager::sc_match_room_init);
    listen(&Vey_MatchManager::sc_match_room_ready);
    listen(&Vey_MatchManager::sc_match_room_exit);
    listen(&Vey_MatchManager::sc_match_room_close);
    afterEachReply([this] { changes_.changed(); });
}

bool Vey_MatchManager::cs_match_room_ready(uint32_t roomID) {
    return askRoom<MatchRoomReady>(roomID);
}

bool Vey_MatchManager::cs_match_room_exit(uint32_t roomID) {
    return askRoom<MatchRoomExit>(roomID);
}

void Vey_MatchManager::toShowReadyLayer() {
    if (lastRaid_) showReadyDialog(*lastRaid_);
}

void Vey_MatchManager::sc_match_room_init(const Partial<MatchRoomInit>& push) {
    Zan_Message::removeALLMessage();
    if (!namesRoom(push.bytes)) return;
    // A room id that belongs to no raid empties lastRaid_, and toShowReadyLayer() then does
    // nothing.
    lastRaid_ = raidOfRoom(push.roomID);
    if (!lastRaid_) return;

    const RaidKind raid = *lastRaid_;
    // The raid's old dialog goes first; the new one opens last, when the record and the flags it
    // may read are up to date.
    closeReadyDialog(raid);
    MatchRoom& room = roomOf(raid);
    room.roomID = push.roomID;
    room.members = push.members;
    for (Vey_MatchGroupMemberData& member : room.members) member.room = raid;
    // A push that was cut short leaves the earlier end time standing.
    if (push.complete) room.endTime = push.endTime;
    setStage(RaidManager::of(raid), /*signedUp=*/true, /*inRoom=*/true);
    toShowReadyLayer();
}

void Vey_MatchManager::sc_match_room_ready(const MatchRoomReadyReply& reply) {
    Zan_Message::removeALLMessage();
    const std::optional<RaidKind> raid = raidOfRoom(reply.roomID);
    if (!raid) return;
    for (Vey_MatchGroupMemberData& member : roomOf(*raid).members) {
        if (member.roleID == reply.roleID) member.status = MatchStatus::ready;
    }
}

void Vey_MatchManager::sc_match_room_exit(const Partial<MatchRoomExitReply>& reply) {
    Zan_Message::removeALLMessage();
    const std::optional<RaidKind> raid = raidOfRoom(reply.roomID);
    if (!raid || !namesRoom(reply.bytes)) return;

    MatchRoom& room = roomOf(*raid);
    room.roomID = 0;
    for (Vey_MatchGroupMemberData& member : room.members) {
        if (contains(reply.leavers, member.roleID)) member.status = MatchStatus::left;
    }
    // The player's own id among the leavers decides the outcome: with it the sign-up ends, without
    // it the player stays queued for a new match.
    const bool playerLeft = contains(reply.leavers, Zan_RoleData::getInstance()->getUID());
    RaidManager& manager = RaidManager::of(*raid);
    setStage(manager, /*signedUp=*/!playerLeft, /*inRoom=*/false);
    const char* pattern = playerLeft ? "您退出了%s的匹配队列" : "有玩家退出,正在进行重新匹配%s";
    Zan_Message::showMessage(format(pattern, manager.description().name));
}

void Vey_MatchManager::sc_match_room_close(const MatchRoomClose& push) {
    if (const std::optional<RaidKind> raid = raidOfRoom(push.roomID)) roomOf(*raid).roomID = 0;
}
