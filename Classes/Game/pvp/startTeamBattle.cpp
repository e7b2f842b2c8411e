#include "Game/pvp/data/startTeamBattle.h"

#include "Common/Engine.h"
#include "Game/ui/notYetAvailable.h"

void startGroupBattle(GroupBattleSetup battle) {
    for (sc_fight& fight : battle.fights) fight.fightKind = FightKind::group;
    logInfo("3v3 {} of {} rounds", battle.gain ? "match" : "replay", battle.fights.size());
    notYetAvailable("Vey_GroupPvpFightScene");
}

void startDoubleBattle(FightKind kind, DoubleBattleSetup battle) {
    battle.fight.fightKind = kind;
    logInfo("double battle of kind {}, {}", static_cast<int>(kind), battle.fight.won() ? "won" : "lost");
    notYetAvailable("Vey_LayerDoubleBattle");
}
