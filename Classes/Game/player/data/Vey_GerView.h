// As much of a monster as a reward or another player's team shows.
#pragma once

#include <cstdint>

struct Vey_GerView {
    uint16_t rank = 0;
    uint16_t level = 1;
    uint16_t typeID = 0;

    void fields(auto& io) { io(rank, level, typeID); }
};
