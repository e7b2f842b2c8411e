// What the items need of those who wear them. The bag keeps who wears what; the trainer's record and the
// line-up keep their own slots, and the monsters own the names. monsters/data/Wearers.cpp, which knows
// them all, defines these.
#pragma once

#include <cstdint>
#include <string>

struct ItemData;

/// Puts a worn item into the slot of its monster or of the trainer.
void putOnWearer(const ItemData& item);
/// Takes it out of that slot.
void takeOffWearer(const ItemData& item);
/// The piece in one of the trainer's slots, by its item position; 0 for an empty slot.
uint64_t trainerWears(uint8_t position);
/// The name of the monster that wears an item, "岩角羊 +3"; one blank for one that the player does not own.
std::string wearerName(uint64_t gerID);
