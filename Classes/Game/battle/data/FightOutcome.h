// What a result window learns of the battle under it, and the two ways in which it ends that battle.
#pragma once

#include "Game/battle/data/startBattle.h"

struct FightOutcome {
    /// As the feature started it.
    BattleSetup battle;
    /// Each side's monsters as the fight left them, in the order of their slots.
    std::vector<p_fighter> ownMonsters;
    std::vector<p_fighter> enemyMonsters;
    /// The hit points that the enemies lost.
    int64_t bossDamage = 0;

    FightKind kind() const { return battle.fight.fightKind; }
    bool won() const { return battle.fight.won(); }
};

// Each of these pops a scene: a window calls one of them, once.

/// Back to the scene from which the battle was started, and to the main music.
void leaveBattle();
/// Closes the battle and asks its feature for the same fight again.
void rePlay(const BattleSetup& battle);
