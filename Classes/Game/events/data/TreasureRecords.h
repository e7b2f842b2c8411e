// The records and replies that the treasure hunt shares with its twin, the turn table.
#pragma once

#include "Common/net/Wire.h"
#include "Game/player/data/Zan_RewardData.h"

/// One cell of a board.
struct p_treaHouse_card {
    /// After a lamp burst the explore goes on to further cells.
    enum class Type : uint8_t { prize = 1, lampBurst, nextDouble };
    enum class Kind : uint8_t { none, monster, item, diamonds, coins, reputation, roleExp, gerExp };

    /// From 1.
    uint8_t pos = 0;
    Type type = Type::prize;
    Kind kind = Kind::none;
    /// Of monsters or items.
    uint8_t count = 0;
    /// Their template, or the amount of a currency.
    uint32_t value = 0;

    void fields(auto& io) { io(pos, type, kind, count, value); }

    /// Of kind none for a cell that is shown empty.
    RewardTempleteValue prize() const;
    /// Empty unless the prize is a currency.
    std::string_view currencyName() const;
};

struct p_treaHouse_ranker {
    /// In the player's own entry of the turn table, 1 says that they are in the list.
    uint8_t flag = 0;
    /// From 1; 0 outside the list.
    uint16_t rank = 0;
    /// The explore value, or the turn table's luck value.
    uint32_t mark = 0;
    std::string name;
    Zan_RewardData reward;

    void fields(auto& io) { io(flag, rank, mark, name, reward); }
};

/// A box on the progress bar.
struct TreasureBaseBox {
    /// From 1.
    uint8_t boxNumber = 0;
    /// The mark that reaches it.
    uint32_t threshold = 0;
    Zan_RewardData reward;

    void fields(auto& io) { io(boxNumber, threshold, reward); }
};

struct TreasureRanking {
    uint8_t result = 0;
    p_treaHouse_ranker self;
    std::vector<p_treaHouse_ranker> top;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(wire::Unused{1}, self, top);
    }
};

struct TreasureRankReward {
    uint8_t result = 0;
    uint8_t rank = 0;
    Zan_RewardData reward;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rank, reward);
    }
};

/// A result and, on success, a list.
template <MessageId Id, class Row>
struct TreasureListResult {
    static constexpr MessageId id = Id;
    uint8_t result = 0;
    std::vector<Row> rows;
    void fields(auto& io) {
        io(result);
        if (result == 1) io(rows);
    }
};

/// What the list reply of either event says of times and prices.
struct TreasureTerms {
    uint8_t freeTimes = 0;
    /// Play stops at the first; the rank reward can be claimed until the second.
    uint32_t stopTime = 0;
    uint32_t endTime = 0;
    uint16_t oneTimeNeedGold = 0;
    uint16_t refreshNeedCoin = 0;
};
