/*
 * Starts a fight by stamping its kind into the setup, logging it and pushing a new scene over the
 * current one. Both functions take the setup by value and hand it on to the scene by move.
 */
#include "Game/pvp/data/startTeamBattle.h"

#include "Game/pvp/view/scenes/Vey_GroupPvpFightScene.h"
#include "Game/pvp/view/scenes/Vey_LayerDoubleBattle.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/scene/Director.h"

void startGroupBattle(GroupBattleSetup battle) {
    for (sc_fight& fight : battle.fights) fight.fightKind = FightKind::group;
    // The log line reads battle, so it has to come before the move.
    logInfo("3v3 {} of {} rounds", battle.gain ? "match" : "replay", battle.fights.size());
    engine::director().pushScene(sceneWith(make<Vey_GroupPvpFightScene>(std::move(battle))));
}

void startDoubleBattle(FightKind kind, DoubleBattleSetup battle) {
    battle.fight.fightKind = kind;
    logInfo("double battle of kind {}, {}", static_cast<int>(kind), battle.fight.won() ? "won" : "lost");
    engine::director().pushScene(sceneWith(make<Vey_LayerDoubleBattle>(std::move(battle))));
}
