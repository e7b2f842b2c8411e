// The challenges that the windows of other features make: a free fight against another player, and a fight
// back in the arena. The arena defines these.
#pragma once

#include <cstdint>
#include <string>

/// The level from which the player may challenge another to a free fight.
uint32_t freeFightLevel();

/// Challenges the player of that role id to a free fight.
void challengeToFreeFight(int32_t roleID, std::string name);

/// Fights back in the arena against the sender of a battle report, whatever his rank. `reportedRank` is the
/// player's place as the newest ranked report tells it, kept until the ladder tells it; 0 when none does.
void fightBackInArena(uint32_t roleID, const std::string& name, uint16_t reportedRank);
