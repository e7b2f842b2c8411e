// What wearing an item changes outside the bag: the slots of the trainer or of the monster that wears it.
// The bag keeps who wears what; the trainer's record and the line-up keep their own slots, and
// monsters/data/Wearers.cpp, which knows both, writes them.
#pragma once

struct ItemData;

/// Puts a worn item into the slot of its monster or of the trainer.
void putOnWearer(const ItemData& item);
/// Takes it out of that slot.
void takeOffWearer(const ItemData& item);
