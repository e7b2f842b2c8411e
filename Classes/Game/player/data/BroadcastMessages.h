// The lines that the server sends to everyone, for the broadcast header.
#pragma once

#include "Common/net/Wire.h"

/// A monster or an item that a broadcast names.
struct Zan_MessageSpItem {
    enum class Type : uint8_t { monster = 1, item = 2 };

    Type rewardType = Type::monster;
    /// The template.
    uint16_t rewardValue = 0;
    uint8_t rewardRank = 0;
};

/// A parameter of a notice template. Its tag is one byte for a plain value, and two for a record.
struct BroadcastValue {
    enum Tag : uint16_t { int8 = 241, int16, int32, int64, boolean, string, monster = 10418, item = 10616 };

    uint16_t tag = 0;
    int64_t number = 0;
    std::string text;
    Zan_MessageSpItem record;

    template <class Io>
    void fields(Io& io) {
        auto first = uint8_t(isPlain(tag) ? tag : tag >> 8);
        auto second = uint8_t(tag);
        io(first);
        if (!isPlain(first)) io(second);
        if constexpr (Io::reading) {
            tag = uint16_t(isPlain(first) ? first : first << 8 | second);
            if (tag == item) record.rewardType = Zan_MessageSpItem::Type::item;
        }
        // The levels and counts of records are passed over: no line shows them.
        switch (tag) {
            case int8:
            case boolean: return io(wire::as<uint8_t>(number));
            case int16: return io(wire::as<uint16_t>(number));
            case int32: return io(wire::as<int32_t>(number));
            case int64: return io(number);
            case string: return io(text);
            case monster:
                return io(wire::as<uint16_t>(record.rewardRank), wire::Unused{2}, record.rewardValue);
            case item: return io(record.rewardValue, wire::Unused{2}, record.rewardRank, wire::Unused{2});
        }
    }

    static bool isPlain(uint16_t tag) { return tag >= int8 && tag <= string; }
};

using BroadcastText = ValueMessage<10301, std::string>;
/// A notice of "xml/head_notice_message.xml".
using BroadcastNotice = ValueMessage<10307, uint16_t>;

struct BroadcastTemplate {
    static constexpr MessageId id = 10308;
    uint16_t notice = 0;
    std::vector<BroadcastValue> values;
    void fields(auto& io) { io(notice, values); }
};

struct BroadcastItemFound {
    static constexpr MessageId id = 10212;
    std::string name;
    uint16_t item = 0;
    uint8_t count = 0;
    uint16_t dungeon = 0;
    uint16_t chapter = 0;
    void fields(auto& io) { io(name, wire::as<uint32_t>(item), count, dungeon, chapter); }
};

/// Has no line.
struct BroadcastReward {
    static constexpr MessageId id = 30001;
    std::string name;
    uint8_t kind = 0;
    uint32_t number = 0;
    void fields(auto& io) { io(name, kind, number); }
};

struct BroadcastEvolved {
    static constexpr MessageId id = 30002;
    std::string name;
    uint8_t rank = 0;
    uint16_t monster = 0;
    void fields(auto& io) { io(name, wire::as<uint16_t>(rank), wire::Unused{2}, monster); }
};

struct BroadcastRefined {
    static constexpr MessageId id = 30003;
    std::string name;
    uint16_t item = 0;
    uint8_t rank = 0;
    void fields(auto& io) { io(name, item, wire::Unused{2}, rank); }
};
