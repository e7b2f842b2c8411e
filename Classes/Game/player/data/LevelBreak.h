// The push that tells what a level break has added to a monster's attributes.
#pragma once

#include "Common/net/Wire.h"

struct LevelBreak {
    static constexpr MessageId id = 15602;
    int8_t kind = 0;
    int16_t value = 0;
    /// By attribute id. Reading leaves only those above 0.
    std::map<int16_t, int64_t> gains;

    void fields(auto& io) {
        io(kind, value);
        gainFields<int32_t>(io, {1});
        gainFields<int64_t>(io, {2});
        gainFields<int32_t>(io, {11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6});
        gainFields<int16_t>(io, {21, 22});
        gainFields<int32_t>(io, {17, 18, 19, 20, 23, 24, 25, 26});
    }

private:
    template <class Width, class Io>
    void gainFields(Io& io, std::initializer_list<int16_t> attributes) {
        for (const int16_t attribute : attributes) {
            auto gain = static_cast<Width>(gains.contains(attribute) ? gains.at(attribute) : 0);
            io(gain);
            if (Io::reading && gain > 0) gains[attribute] = gain;
        }
    }
};
