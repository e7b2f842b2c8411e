// The messages of the handbook: which pictures the player has collected.
#pragma once

#include "Common/net/Wire.h"

/// `equipment` is that of monsters and that of the trainer together.
enum class GatherKind : uint8_t { monsters = 1, treasures = 2, equipment = 3 };

/// A collected picture: a template id and, for a monster, its form.
struct GatherValue {
    static constexpr uint32_t formUnit = 10'000'000;
    uint32_t packed = 0;

    static GatherValue of(uint16_t typeID, int form = 0) {
        return {static_cast<uint32_t>(form) * formUnit + typeID};
    }
    uint16_t typeID() const { return static_cast<uint16_t>(packed % formUnit); }
    uint16_t form() const { return static_cast<uint16_t>(packed / formUnit); }
    bool operator==(const GatherValue&) const = default;
    void fields(auto& io) { io(packed); }
};

struct GatherList {
    GatherKind kind{};
    std::vector<GatherValue> values;
    void fields(auto& io) { io(kind, values); }
};

struct GatherGetList {
    static constexpr MessageId id = 11601;
    GatherKind kind{};
    void fields(auto& io) { io(kind); }
};

using GatherGetListReply = RecordMessage<11602, GatherList>;
using GatherNew = RecordMessage<11603, GatherList>;
