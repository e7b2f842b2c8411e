// The player's monsters side by side in one block, with an index by id beside it.
#pragma once

#include <vector>

#include "Game/monsters/data/GerData.h"

/// Keeps the records in the order they came, so that taking in a whole list, and sorting it, walk one
/// block from end to end instead of thousands of records each on its own wherever the heap had room. The
/// index is a table of ids and places probed from the id's hash, and touches no record. A whole list
/// writes its records over those of the list before, which wait for it behind the store's end.
///
/// A record moves when another arrives (the block may grow) or leaves (the last record takes its place),
/// so a pointer into the store is good until the store next changes.
class GerStore {
public:
    struct Owned {
        GerData monster;
        /// Counts up with every placement, and orders monsters that are otherwise equal.
        uint64_t turn = 0;
    };

    GerStore();

    Owned* find(uint64_t gerID);
    const Owned* find(uint64_t gerID) const { return const_cast<GerStore*>(this)->find(gerID); }
    bool contains(uint64_t gerID) const { return find(gerID) != nullptr; }
    /// For a monster that the store does not have yet.
    Owned& add(GerData&& monster, uint64_t turn);
    /// Makes room for so many more monsters at once, where adding them one by one would move the whole
    /// block again each time it grew.
    void reserve(size_t more);
    /// Whether one more monster can come without the block moving.
    bool hasRoom() const { return size_ < records_.capacity(); }
    void erase(uint64_t gerID);
    /// Removes the monsters that pass the test.
    void eraseIf(bool (*test)(const GerData&));
    /// Removes the monsters last placed at that turn or before.
    void eraseUntil(uint64_t turn);
    /// Keeps the records, for the next ones to be written over, until `dropSpare`.
    void clear();
    /// Frees the records that `clear` kept and nothing has taken.
    void dropSpare() { records_.resize(size_); }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    auto begin() { return records_.begin(); }
    auto end() { return records_.begin() + size_; }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.begin() + size_; }

private:
    static constexpr uint32_t nowhere = UINT32_MAX;
    struct Slot {
        uint64_t gerID = 0;
        /// The record's index in `records_`; `nowhere` in an empty slot.
        uint32_t place = nowhere;
    };

    size_t home(uint64_t gerID) const;
    /// The slot that holds the id, or the empty one where it would go.
    size_t slotOf(uint64_t gerID) const;
    void reindex(size_t slots);

    /// The store's records, then the spare ones.
    std::vector<Owned> records_;
    size_t size_ = 0;
    /// A power of two long, never more than three quarters full, so that every probe ends at an empty slot.
    std::vector<Slot> slots_;
    int shift_ = 0;
};
