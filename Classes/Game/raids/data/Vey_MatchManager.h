// The match rooms of the four raids. A player may be in one of each at the same time.
#pragma once

#include "Common/Singleton.h"
#include "Common/StoreChanges.h"
#include "Common/net/Messaging.h"
#include "Game/raids/data/MatchMessages.h"

class Vey_MatchManager : public Singleton<Vey_MatchManager>, private MessageListener {
public:
    Vey_MatchManager();

    /// Each sends nothing and answers false for the room id 0.
    bool cs_match_room_ready(uint32_t roomID);
    bool cs_match_room_exit(uint32_t roomID);

    /// A room that has ended keeps its members until the raid's next one opens.
    const MatchRoom& room(RaidKind raid) const { return rooms_[static_cast<size_t>(raid)]; }
    /// The dialog of the room that opened last.
    void toShowReadyLayer();
    /// After each room message. The room's dialog and its heads redraw from the records then, so that what
    /// they show never hangs on a message of their own that came before they opened.
    StoreChanges& changes() { return changes_; }

private:
    void sc_match_room_init(const Partial<MatchRoomInit>& push);
    void sc_match_room_ready(const MatchRoomReadyReply& reply);
    void sc_match_room_exit(const Partial<MatchRoomExitReply>& reply);
    void sc_match_room_close(const MatchRoomClose& push);
    MatchRoom& roomOf(RaidKind raid) { return rooms_[static_cast<size_t>(raid)]; }

    std::array<MatchRoom, std::size(raidKinds)> rooms_;
    std::optional<RaidKind> lastRaid_ = RaidKind::karos;
    StoreChanges changes_;
};
