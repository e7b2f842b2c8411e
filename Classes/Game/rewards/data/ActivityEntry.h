// One thing in a row of an activity or a sale: a cost or a gain, an item, a currency's item or a monster.
#pragma once

#include <cstdint>

struct ActivityEntry {
    uint16_t typeID = 0;
    /// For a monster gain, 0.
    int64_t count = 0;
    bool isGer = false;
    uint16_t level = 0;
    uint16_t rank = 0;
};
