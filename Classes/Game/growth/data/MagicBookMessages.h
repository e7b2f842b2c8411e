// The messages of the magic book. Books and entries count from 1, and the result 0 means success.
#pragma once

#include "Common/net/Wire.h"

inline constexpr uint8_t magicBookSuccess = 0;

struct MagicBookSwallowGer {
    static constexpr MessageId id = 15001;
    int8_t bookID = 0;
    int16_t order = 0;
    uint64_t gerID = 0;
    /// The form plus 1.
    int8_t pos = 0;
    void fields(auto& io) { io(bookID, order, gerID, pos); }
};

using MagicBookSwallowGerResult = ResultMessage<15002>;

using MagicBookSummary = EmptyMessage<15004>;

struct MagicBookSummaryReply {
    struct Book {
        int16_t level = 0;
        int8_t state = 0;
        int8_t process = 0;
        void fields(auto& io) { io(level, state, process); }
    };

    static constexpr MessageId id = 15005;
    std::vector<Book> books;
    void fields(auto& io) { io(wire::counted<int16_t>(books)); }
};

struct MagicBookPictureReward {
    static constexpr MessageId id = 15006;
    int8_t bookID = 0;
    int8_t order = 0;
    void fields(auto& io) { io(bookID, order); }
};

using MagicBookPictureRewardResult = ResultMessage<15007>;

using MagicBookBookReward = ValueMessage<15008, int8_t>;
using MagicBookBookRewardResult = ResultMessage<15009>;

/// What a book grants in all.
struct MagicBookTotals {
    /// By item attribute kind; only those above 0.
    std::map<int16_t, int64_t> byKind;

    void fields(auto& io) {
        constexpr int16_t kinds[] = {1,  2, 11, 12, 7, 8,  9,  10, 13, 14, 15,
                                     16, 3, 4,  5,  6, 21, 22, 17, 18, 19, 20};
        constexpr int16_t hp = 2;
        constexpr int16_t firstPercentage = 21;
        for (const int16_t kind : kinds) {
            int64_t total = byKind.contains(kind) ? byKind.at(kind) : 0;
            if (kind == hp) {
                io(total);
            } else if (kind >= firstPercentage) {
                io(wire::as<int16_t>(total));
            } else {
                io(wire::as<int32_t>(total));
            }
            if (io.reading && total > 0) byKind[kind] = total;
        }
    }
};

using MagicBookBookInfo = ValueMessage<15011, int8_t>;

struct MagicBookBookInfoReply {
    static constexpr MessageId id = 15012;
    MagicBookTotals totals;
    /// A digit for the state of each entry.
    std::optional<std::string> entryStates;
    void fields(auto& io) { io(totals, entryStates); }
};

/// Pushed for the book that was last asked about or fed.
struct MagicBookBookDetail {
    static constexpr MessageId id = 15013;
    MagicBookTotals totals;
    std::string entryStates;
    int8_t state = 0;
    int8_t process = 0;
    void fields(auto& io) { io(totals, entryStates, state, process); }
};
