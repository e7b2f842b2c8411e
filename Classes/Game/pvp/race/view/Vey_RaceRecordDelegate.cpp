/*
 * Ties the shared replay delegate to the race: raceReplay sends a replay id through the race's
 * entrance, and the reply either starts the fight or tells the player why it cannot.
 */
#include "Game/pvp/race/view/Vey_RaceRecordDelegate.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/ui/Zan_Message.h"

namespace {

const tournament::ReplayDescription raceReplay{
    .functionType = FunctionType::kingRace,
    .request = [](uint64_t replayId) { findEntrance<Vey_PerfectRaceInterface>()->cs_race_replay(replayId); },
    .kind = FightKind::replay,
};

}  // namespace

Vey_RaceRecordDelegate::Vey_RaceRecordDelegate(engine::Object& owner)
    : TournamentReplayDelegate(owner, raceReplay) {}

void Vey_RaceRecordDelegate::sc_race_replay(const RaceReplayReply& reply) {
    // Comes before the expiry word, so that clearing the messages cannot take that word away as
    // well.
    Zan_Message::removeALLMessage();
    if (reply.result == RaceReplayReply::expired) return Zan_Message::showMessage("战报已过期");
    playReplay(reply.fight);
}
