// The perfect stages of a piece of equipment: which it has reached, and what the next costs and adds.
#pragma once

#include "Game/growth/data/Vey_PerfectEnhanceManager.h"
#include "Game/items/data/ItemData.h"
#include "Game/player/data/ItemIds.h"

/// Stages count from 1.
constexpr bool isPerfectStageReached(int rank, int stage) {
    return stage <= rank - perfectItemRank;
}

/// Null below the perfect rank and after the last stage.
const Vey_EquipRankPerfectEnhanceConsumeData* nextPerfectCost(const ItemData& piece);
/// The other pieces of its kind that are neither refined nor worn, in the bag's order.
std::vector<uint64_t> perfectSpares(const ItemData& piece);
/// As many of those as the next stage takes.
std::vector<uint64_t> perfectMaterials(const ItemData& piece);

/// "攻击+60   吸血+1%"; nothing for a stage that the kind lacks.
std::optional<std::string> perfectStageText(uint16_t typeId, int stage);
/// Of a new piece: "攻击: 120   生命: 300", and the same for its first two other attributes.
std::string baseAttributeLine(const ItemTemplete& kind);
std::string furtherAttributeLine(const ItemTemplete& kind);
