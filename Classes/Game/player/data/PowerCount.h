// The numbers that a counter runs through, a frame each, from one fight power to another.
#pragma once

#include <cstdint>

struct PowerCount {
    uint64_t from = 0;
    uint64_t to = 0;

    bool rises() const { return to > from; }
    uint64_t distance() const { return rises() ? to - from : from - to; }
    /// Frames count from 1. Once it has answered `to`, it stays there.
    uint64_t valueAt(int frame) const;
};
