// What the sandbox's stages have in common: the player's side, what a win pays, and the day's end.
#pragma once

#include "Game/battle/data/FightReward.h"
#include "Game/pve/data/Zan_DungeonData.h"
#include "sandbox/battle/Fight.h"
#include "sandbox/player/Trainer.h"

namespace sandbox {

/// The player wins every stage fight but one that a journey has announced with the push "lose-next-fight".
bool winsNextFight(Player& player);

sc_fight fightAgainst(Player& player, const FightSide& enemies, bool win);
FightSide enemiesOf(const Zan_DungeonData& dungeon);
/// A boss in the front row's middle.
FightSide loneBoss(uint16_t typeID);

/// Grants the dungeon's coins, experience and first drop, and answers them. A bonus in ten-thousandths
/// raises the coins and the experience as the dungeon's pop-up reckons it.
p_reward payDungeon(Player& player, const Zan_DungeonData& dungeon, int32_t bonus = 0);

/// In the server's zone.
uint32_t nextMidnight(const Player& player);

}  // namespace sandbox
