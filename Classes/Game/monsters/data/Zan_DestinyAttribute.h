// An amount of one kind of attribute: a talent, the bonus of a destiny, or a line of a monster's details.
#pragma once

#include <cstdint>
#include <string>

struct Zan_DestinyAttribute {
    int32_t type = 0;
    float value = 0;
    /// Empty when the attribute descriptions do not know the type.
    std::string name;
};
