/*
 * Keeps monsters packed in records_ and finds them by id through slots_, a hash table with linear
 * probing that maps an id to its place. Places below size_ are live; records behind them are
 * spares that add reuses. The table's size stays a power of two and at most three quarters full,
 * so every probe meets an empty slot. Adding, reserving and erasing may move records, so a pointer
 * from find or a reference from add must not be kept across them.
 */
#include "Game/monsters/data/GerStore.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

constexpr size_t fewestSlots = 16;

}  // namespace

GerStore::GerStore() {
    reindex(fewestSlots);
}

/// Multiplying by the golden ratio spreads ids that come in a row over the whole table.
size_t GerStore::home(uint64_t gerID) const {
    return static_cast<size_t>((gerID * 0x9E3779B97F4A7C15ull) >> shift_);
}

size_t GerStore::slotOf(uint64_t gerID) const {
    const size_t mask = slots_.size() - 1;
    size_t slot = home(gerID);
    while (slots_[slot].place != nowhere && slots_[slot].gerID != gerID) slot = (slot + 1) & mask;
    return slot;
}

GerStore::Owned* GerStore::find(uint64_t gerID) {
    const Slot& slot = slots_[slotOf(gerID)];
    return slot.place == nowhere ? nullptr : &records_[slot.place];
}

GerStore::Owned& GerStore::add(GerData&& monster, uint64_t turn) {
    assert(!contains(monster.gerID));
    // Sixteen slots hold 12 records; the 13th doubles them, as 52 > 48. This comes before slotOf,
    // because reindexing moves every slot.
    if (4 * (size_ + 1) > 3 * slots_.size()) reindex(2 * slots_.size());
    slots_[slotOf(monster.gerID)] = {monster.gerID, static_cast<uint32_t>(size_)};
    if (size_ == records_.size()) {
        ++size_;
        return records_.emplace_back(std::move(monster), turn);
    }
    Owned& spare = records_[size_++];
    spare.monster = std::move(monster);
    spare.turn = turn;
    return spare;
}

void GerStore::reserve(size_t more) {
    const size_t wanted = size_ + more;
    records_.reserve(std::max(records_.size(), wanted));
    size_t slots = slots_.size();
    while (4 * wanted > 3 * slots) slots *= 2;
    if (slots != slots_.size()) reindex(slots);
}

void GerStore::erase(uint64_t gerID) {
    size_t hole = slotOf(gerID);
    const uint32_t place = slots_[hole].place;
    if (place == nowhere) return;
    // The last record fills the gap to keep the records packed. Its slot is looked up while the
    // erased entry still stands, so the probe chain is whole.
    if (place + 1 != size_) {
        records_[place] = std::move(records_[size_ - 1]);
        slots_[slotOf(records_[place].monster.gerID)].place = place;
    }
    --size_;
    dropSpare();
    // An entry further on that may stand in the emptied slot moves up into it, so that no probe for it
    // stops at the gap; its own slot is then the one to fill.
    const size_t mask = slots_.size() - 1;
    for (size_t next = (hole + 1) & mask; slots_[next].place != nowhere; next = (next + 1) & mask) {
        const size_t wanted = home(slots_[next].gerID);
        // Moves an entry only if its home is not past the hole. With the hole at 5 and an entry at
        // 7, home 4 moves it (3 >= 2) and home 6 does not (1 < 2). The mask makes this hold across
        // the table's end.
        if (((next - wanted) & mask) >= ((next - hole) & mask)) {
            slots_[hole] = slots_[next];
            hole = next;
        }
    }
    slots_[hole] = {};
}

void GerStore::eraseIf(bool (*test)(const GerData&)) {
    const auto kept =
        std::remove_if(begin(), end(), [test](const Owned& owned) { return test(owned.monster); });
    if (kept == end()) return;
    size_ = kept - begin();
    dropSpare();
    // remove_if has shifted the places, so the whole index is rebuilt.
    reindex(slots_.size());
}

void GerStore::eraseUntil(uint64_t turn) {
    const auto kept =
        std::remove_if(begin(), end(), [turn](const Owned& owned) { return owned.turn <= turn; });
    if (kept == end()) return;
    size_ = kept - begin();
    dropSpare();
    reindex(slots_.size());
}

void GerStore::clear() {
    size_ = 0;
    std::ranges::fill(slots_, Slot{});
}

void GerStore::reindex(size_t slots) {
    slots_.assign(slots, Slot{});
    // Must precede slotOf, whose home uses it. For 16 slots the shift is 60, which leaves the top
    // 4 bits, 0 to 15.
    shift_ = 64 - std::countr_zero(slots);
    for (uint32_t place = 0; place < size_; ++place) {
        const uint64_t gerID = records_[place].monster.gerID;
        slots_[slotOf(gerID)] = {gerID, place};
    }
}
