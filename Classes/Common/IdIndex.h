// Finds a table's record by its 16-bit id in one step, at two bytes for each id up to the largest: the
// tables' ids are few and far apart.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

template <class T>
class IdIndex {
public:
    /// The first record of an id is the one found. Records past the 65,535th are not indexed.
    void add(uint16_t id, T* record) {
        if (id >= slots_.size()) slots_.resize(size_t{id} + 1);
        if (slots_[id] != 0 || records_.size() == std::numeric_limits<uint16_t>::max()) return;
        records_.push_back(record);
        slots_[id] = static_cast<uint16_t>(records_.size());
    }
    /// Gives back what the growing held in reserve.
    void shrink() {
        slots_.shrink_to_fit();
        records_.shrink_to_fit();
    }

    T* find(uint32_t id) const {
        return id < slots_.size() && slots_[id] ? records_[slots_[id] - 1] : nullptr;
    }

private:
    /// One past the record's place in `records_`; 0 for none.
    std::vector<uint16_t> slots_;
    std::vector<T*> records_;
};
