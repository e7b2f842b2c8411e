// The player's line-up, for the features that fight with it or dress it.
#pragma once

#include "Game/battle/data/FightReward.h"
#include "Game/items/data/ItemTables.h"
#include "Game/player/data/TeamSlots.h"
#include "Game/player/data/Zan_DataTeamCompare.h"
#include "sandbox/Player.h"

namespace sandbox {

/// Monster ids by position, 0 where there is none. A newcomer's first monster takes the first position.
const std::array<uint64_t, teamSize>& lineUpOf(Player& player);
const std::array<uint64_t, lieutenantCount>& lieutenantsOf(Player& player);

/// What the partners together add to every monster of the line-up, in hundredths of a per cent, as the
/// line-up page adds it up.
RankAddTempLete partnersBonus(Player& player);

/// As the client adds it up.
uint64_t teamPower(Player& player);
/// After a change to the monsters of the line-up.
void pushTeamPower(Player& player);
/// Gives each monster of the line-up the experience, up to the trainer's level, and tells the player; in
/// the form of a fight's result.
std::vector<FightGerExp> payLineUp(Player& player, uint64_t exp);
/// The line-up of anyone whom a list shows, as the comparison shows it and as he fights.
Zan_DataTeamCompare teamOf(Player& player, uint32_t roleID);

}  // namespace sandbox
