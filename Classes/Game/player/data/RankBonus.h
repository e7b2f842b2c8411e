// What a rank adds to a card's attributes, as the items' and the lieutenants' tables give it.
#pragma once

#include <cstdint>

/// The bonus of a rank, in hundredths of a percent.
struct RankAddTempLete {
    uint8_t rank = 0;
    int hpAdd = 0;
    int attackAdd = 0;
};
