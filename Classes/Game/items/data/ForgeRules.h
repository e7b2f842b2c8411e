// What levelling and refining equipment, treasures and runes would give and cost.
#pragma once

#include <span>

#include "Game/items/data/ItemData.h"
#include "Game/items/data/ItemTemplete.h"

/// With its enchantment: "[火 Lv.3]紫岚剑 +4", "[完美]紫岚剑".
std::string refinedName(const ItemData& piece, int rank);

// Levels. The trainer's equipment is paid in reputation, and a monster's in coins.

uint32_t levelUpCost(const ItemTemplete& kind, uint16_t level);
/// Each step is paid once, however many levels it gains.
uint64_t levelUpCost(const ItemTemplete& kind, uint16_t level, std::span<const uint16_t> gains);
int64_t forgeFunds(const ItemTemplete& kind);

// Ranks.

struct RefinePreview {
    int rank = 0;
    int level = 0;
    int64_t cost = 0;
};

/// The material may be null.
RefinePreview previewRefine(const ItemData& piece, const ItemData* material, int trainerLevel);
/// Why the player should think twice about the material; empty when there is no reason.
std::string refineWarning(const ItemData& material);

// Treasures.

inline constexpr size_t treasureFoodSlots = 4;

uint16_t treasureFoodExp(std::span<const uint64_t> food);
/// Adds spare, unrefined treasures until they would reach the last rank.
void addTreasureFood(const ItemData& treasure, std::vector<uint64_t>& food);

// Runes.

inline constexpr size_t runeFoodSlots = 5;
/// 0 stands for an empty slot.
using RuneFood = std::array<uint64_t, runeFoodSlots>;

/// Loose runes other than the main one, the least precious first.
std::vector<uint64_t> sortStoneArray(uint64_t mainRune);
uint32_t runeFoodExp(std::span<const uint64_t> food);
/// The first candidates.
RuneFood automaticRuneFood(uint64_t mainRune);
/// Empties the slots after the one with which the rune reaches its last level.
void dropSurplusFood(const ItemData& rune, RuneFood& food);
bool holdsPreciousRune(std::span<const uint64_t> food);
/// How far so much experience fills the rune's present level, from 0 to 100.
float runeLevelPercent(const ItemData& rune, uint32_t exp);
/// What a monster could wear at a rune position: the loose runes, then the worn ones.
std::vector<uint64_t> runesForSlot(uint64_t monsterUid, uint8_t position, uint64_t currentUid);
/// All that can be levelled, the most stars first.
std::vector<uint64_t> runesToLevel();
