// The race's replay requests, which every race record window mixes in.
#pragma once

#include "Game/pvp/race/data/RaceMessages.h"
#include "Game/pvp/tournament/TournamentReplay.h"

class Vey_RaceRecordDelegate : public TournamentReplayDelegate {
public:
    explicit Vey_RaceRecordDelegate(engine::Object& owner);

    /// The replay that the window's request brought, or the word that it has expired.
    void sc_race_replay(const RaceReplayReply& reply);
};
