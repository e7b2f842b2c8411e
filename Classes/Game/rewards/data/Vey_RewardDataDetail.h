// One product of a compose, as the reward cards show it.
#pragma once

#include <cstdint>

struct Vey_RewardDataDetail {
    enum class Kind : uint16_t { none = 0, item = 1, monster = 2 };

    uint16_t typeID = 0;
    Kind kind = Kind::none;
    uint16_t rank = 0;
    uint32_t level = 1;
};
