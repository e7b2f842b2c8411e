#include "Game/battle/data/startBattle.h"

#include "Common/Engine.h"
#include "Game/ui/notYetAvailable.h"

void startBattle(FightKind kind, BattleSetup battle) {
    battle.fight.fightKind = kind;
    logInfo("battle of kind {}, {}", static_cast<int>(kind), battle.fight.won() ? "won" : "lost");
    notYetAvailable("Zan_SceneGame");
}
