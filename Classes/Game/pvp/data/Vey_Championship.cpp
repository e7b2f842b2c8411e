/*
 * Opens the arena's window when the level gate lets the player through, and fetches and plays
 * replays of the top eight. The replay reply is combined with the details last given to
 * setFightReplay, so those must be set before the reply arrives.
 */
#include "Game/pvp/data/Vey_Championship.h"

#include "Game/battle/data/startBattle.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/ui/Zan_Message.h"

Vey_Championship::Vey_Championship() : CCFunctionInterface(FunctionType::championship) {
    listen(&Vey_Championship::sc_pvp_eight_replay);
}

void Vey_Championship::onEntryClicked(Node* /*sender*/) {
    if (passFunctionLevelGate(getFunctionType())) openFunctionDialog();
}

void Vey_Championship::cs_pvp_get_first_eight_replays() {
    Zan_Message::showWait();
    send(PvpGetFirstEightReplays{});
}

void Vey_Championship::sc_pvp_eight_replay(const PvpEightReplayResult& reply) {
    if (reply.result == PvpEightReplayResult::expired) return Zan_Message::showMessage("战报已经过期");
    Zan_Message::removeALLMessage();
    // Only the fight is taken from the reply; the names, second before first, and the replay's id
    // come from the stored choice.
    startBattle(FightKind::replay, {.fight = reply.fight,
                                    .names = BattleSetup::Names{replay_.secondName, replay_.firstName},
                                    .replayID = replay_.replayID,
                                    .table = 4,
                                    .replayType = ReplayType::championship,
                                    .slideIn = true});
}
