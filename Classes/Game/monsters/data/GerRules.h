// The formulas of a monster's growth, and the numbers that they turn on. A "ger" is a monster.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Game/ui/data/NSGameHelperShapes.h"

/// Stands for the trainer wherever a monster's id is expected.
inline constexpr uint64_t trainerGerID = 1000;

inline constexpr int maxGerLevel = 280;
inline constexpr int maxGerRank = 20;
inline constexpr int gerRanksPerForm = NSGameHelper::ranksPerShape;
inline constexpr int gerFormCount = 3;
/// Monsters of fewer stars cannot awaken.
inline constexpr int awakeningStar = 7;

/// The "+3" after a name.
constexpr int gerStepOfRank(int rank) {
    return rank % gerRanksPerForm;
}

/// 9 and 19, whose rank-up takes items instead of a card.
constexpr bool isLastRankOfForm(int rank) {
    return rank < maxGerRank && gerStepOfRank(rank) == gerRanksPerForm - 1;
}

/// A card adds its own rank and one, but never leads out of the form.
constexpr int gerRankAfter(int rank, int materialRank) {
    const int lastOfForm = std::min(NSGameHelper::getShapeTypeByRank(rank) * gerRanksPerForm - 1, maxGerRank);
    return std::min(rank + materialRank + 1, lastOfForm);
}

/// Energy blocks, which exist to be eaten.
constexpr bool isExperienceGerType(int64_t typeID) {
    return typeID >= 2 && typeID <= 7;
}

// Without equipment. A result beyond its type stops at the type's limit.
int32_t calGerAttack(int32_t baseAttack, uint16_t level, uint16_t rank);
int64_t calGerHP(int64_t baseHP, uint16_t level, uint16_t rank);

/// What a monster gives when eaten: half its experience and a bonus by star.
int64_t calGerEatPreviewExp(int star, uint64_t exp);
/// The same as the store reckons it, which knows no bonus above five stars and answers 0 there.
int64_t calGerEatExp(int star, uint64_t exp);
