// What the windows that make a monster grow preview, pick by themselves and warn about.
#pragma once

#include <string_view>

#include "Game/monsters/data/GerData.h"

using GerIds = std::vector<uint64_t>;

/// Neither in a team or partner slot nor in the homeland.
bool isSpareGer(const GerData& monster);

// Level-up

inline constexpr size_t mostGerFood = 20;

/// What eating these would give. Those that are gone give nothing.
int64_t previewFoodExp(const GerIds& food);
/// The level with so much more experience, but not above the trainer's.
uint16_t levelWithExp(const GerData& monster, uint64_t gain, int trainerLevel);
bool hasPreciousFood(const GerIds& food);
/// Adds spare monsters of one or two stars, the least first, until they would bring the target to the
/// trainer's level. A player who owns any energy block gets only those picked.
void addFoodAutomatically(GerIds& food, const GerData& target, int trainerLevel);

// Rank-up

/// The least grown spare monster of the target's star, and among equals one of its kind. May be null.
const GerData* defaultRankUpMaterial(const GerData& target);

struct RankUpPreview {
    uint16_t rank = 0;
    uint16_t level = 0;
    int64_t coins = 0;
};
/// Without a material, that of a single step.
RankUpPreview previewRankUp(const GerData& target, const GerData* material, int trainerLevel);
/// The question to ask before the material is consumed; empty when there is none.
std::string_view rankUpWarning(const GerData& material);

// Awakening

enum class AwakeSlotState { awakened = 1, next, locked };
/// The slot counts from 1.
AwakeSlotState awakeSlotState(const GerData& monster, int slot);
/// Whether one rank less would close a slot that is awakened.
bool downRankLosesAwakening(const GerData& monster);
/// After a down-rank: drops the awakening, and its recast, of the first slot that the rank does not open.
void trimAwakenings(GerData& monster);

// The mirror

/// Spare monsters of five stars or more in their last form.
GerIds mirrorCandidates();
