// The numbers and texts of a monster's details.
#pragma once

#include "Game/monsters/data/GerData.h"
#include "Game/monsters/data/GerTables.h"

/// A monster of the kind as it would be at level 1, in the first rank of the form. Its id is 0.
GerData specimenOf(const GerTemplete& kind, int form);

/// How far the experience reaches through the level, from 0 to 100; 0 in a level that takes none.
float gerExpPercent(const GerTables& tables, int level, uint64_t exp);

/// "暴击 +5 吸血 +3% ", without attack, HP and energy.
std::string talentSummary(const GerTemplete& kind);
/// "攻击 +12%暴击 +5 "
std::string destinyBonusText(const std::vector<Zan_DestinyAttribute>& bonuses);

inline constexpr size_t gerAttributeCount = 16;
/// The value of each attribute type, from type 1 on.
std::array<std::string, gerAttributeCount> attributeTexts(const std::vector<Zan_DestinyAttribute>& attributes,
                                                          uint64_t hp, uint32_t attack);

/// A template's skills from this place on are its talents.
inline constexpr int firstTalentIndex = 2;
/// The rank at which each of them wakes.
inline constexpr std::array talentRanks{2, 5, 10, 15, 20};
