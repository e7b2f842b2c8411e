// The rules of the stone war's windows: which stones the strip shows in which order, the owned runes' order,
// the chance of a target, and what a won chip is.
#pragma once

#include <optional>
#include <string_view>

#include "Common/Engine.h"
#include "Game/pvp/data/StoneWarMessages.h"

struct ItemData;
struct ItemTemplete;
struct Vey_StoneShowTemplete;

/// One stone of the strip.
struct StripStone {
    uint16_t itemID = 0;
    /// One of each chip is held.
    bool composable = false;
};

/// Over the stone templates in rising item id: a stone joins when the player holds chips of it, or when the
/// show table shows it anyway. One that the show table puts at the front goes there on joining, so those
/// stand first, the highest id leftmost, and then the others, the lowest id first.
std::vector<StripStone> stoneStrip(const std::vector<const ItemTemplete*>& stones,
                                   const std::vector<StoneChips>& chips,
                                   const std::vector<Vey_StoneShowTemplete>& showTable);
/// The strip of the tables and the manager.
std::vector<StripStone> stoneStrip();

/// Whether the strip drops a stone once its chips are gone: neither chips nor a row that shows it anyway.
bool leavesStrip(uint16_t stoneID);

/// Worn runes first; then by star × 100 + rank, level, each falling; then by rising item id.
bool ownedRuneBefore(const ItemData& a, const ItemData& b);

struct ChanceLook {
    std::string_view text;
    Color color;
};
/// Nothing for a type that has no text.
std::optional<ChanceLook> chanceLook(PlunderChance chance);

/// Only robots, and only once the player has reached a level above 0.
bool offersTenFights(const FightTarget& target, int unlockLevel, int playerLevel);

/// The item of the chip at that place of the stone's recipe; 0 without a recipe or outside 1 to 4.
uint16_t chipOf(uint16_t stoneID, int position);
