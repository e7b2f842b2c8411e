// The request for a monster's attributes beyond attack and HP, and its reply.
#pragma once

#include "Common/net/Wire.h"
#include "Game/monsters/data/Zan_DestinyAttribute.h"

using GerDetail = ValueMessage<10416, uint64_t>;

struct GerDetailReply {
    static constexpr MessageId id = 10417;
    /// The attribute type of each value.
    static constexpr std::array types{11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6};

    uint64_t gerID = 0;
    std::array<int16_t, types.size()> values{};

    void fields(auto& io) {
        io(gerID);
        for (int16_t& value : values) io(value);
    }

    std::vector<Zan_DestinyAttribute> attributes() const {
        std::vector<Zan_DestinyAttribute> list;
        for (size_t i = 0; i < types.size(); ++i)
            list.push_back({.type = types[i], .value = static_cast<float>(values[i])});
        return list;
    }
};
