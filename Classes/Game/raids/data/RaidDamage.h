// The order and the shares of the damage rankings of the raids against bosses.
#pragma once

#include <map>
#include <vector>

#include "Game/raids/data/DragonMessages.h"

/// The Dragon war's players by the damage of their records, highest first and the higher level first
/// among equals; equals keep their order. A player without a record has dealt nothing.
std::vector<Vey_Carlos_Player> sortByDamage(std::vector<Vey_Carlos_Player> players,
                                            const std::map<RaidPlayerKey, Vey_Dragon_Role>& roles);

/// What the damage is measured against: the bosses' hit points together, or where they have none, the
/// damage of all players.
int64_t dragonDamageTotal(const std::map<int8_t, Vey_Dragon_island>& islands,
                          const std::map<RaidPlayerKey, Vey_Dragon_Role>& roles);

/// Per cent of the total; 0 without a total.
double damageShare(int64_t damage, int64_t total);
