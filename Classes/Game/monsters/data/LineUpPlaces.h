// The six team slots as a strip of heads lists them: the monsters, the open places, then the locked ones.
#pragma once

#include <optional>
#include <vector>

#include "Game/player/data/TeamSlots.h"

struct LineUpPlaces {
    struct Occupied {
        int slot = 0;
        uint64_t gerID = 0;
    };

    std::vector<Occupied> occupied;
    /// The indexes of the empty slots that the player may fill.
    std::vector<int> open;
    /// The trainer level that opens each of the rest.
    std::vector<int> lockLevels;

    /// A slot whose id is 0 is empty.
    static LineUpPlaces of(const std::array<uint64_t, teamSize>& team, int trainerLevel);
    /// A slot whose monster is gone counts as empty.
    static LineUpPlaces ofPlayer();

    /// The monster's place among the occupied.
    std::optional<int> placeOf(uint64_t gerID) const;
};
