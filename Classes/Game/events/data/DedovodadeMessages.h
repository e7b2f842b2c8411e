// The card event: nine prize cards, picked one at a time, the first for free and each further one for the
// price that the server lists by the number of cards already won.
#pragma once

#include <optional>

#include "Common/net/Wire.h"
#include "Game/player/data/Zan_RewardData.h"

/// One card of the table.
struct Vey_TvCard_Info {
    /// 1: won, and shown face up with the got mark.
    int8_t isTurnOver = 0;
    Zan_RewardData reward;

    void fields(auto& io) { io(isTurnOver, reward); }

    bool getIsTurnOver() const { return isTurnOver == 1; }
};

/// What a card, a price or a won prize shows: the first thing the reward holds.
struct CardPrize {
    RewardKind kind = RewardKind::none;
    uint16_t typeID = 0;
    uint32_t count = 0;
};

/// Coins, monster experience, diamonds, badges, trainer experience, the first item, the first monster;
/// none for a reward that holds nothing.
std::optional<CardPrize> prizeOf(const Zan_RewardData& reward);

using TvCardInfo = EmptyMessage<15101>;

struct TvCardInfoReply {
    static constexpr MessageId id = 15102;
    uint32_t activityID = 0;
    uint32_t endTime = 0;
    std::vector<Vey_TvCard_Info> cards;
    /// By the number of cards already won.
    std::vector<Zan_RewardData> prices;
    void fields(auto& io) { io(activityID, endTime, cards, prices); }
};

/// A whole new table of cards, without the prices. No message carries it: the server never shuffles.
struct TvCardRandReply {
    std::vector<Vey_TvCard_Info> cards;
    void fields(auto& io) { io(cards); }
};

using TvCardSelect = ValueMessage<15104, int8_t>;

struct TvCardSelectReply {
    static constexpr MessageId id = 15105;
    uint8_t result = 0;
    std::vector<Vey_TvCard_Info> cards;
    /// The card just won.
    Vey_TvCard_Info won;
    /// A refusal carries a count of cards, and no cards.
    uint16_t refusedCount = 0;
    void fields(auto& io) {
        io(result);
        result == 1 ? io(cards, won) : io(refusedCount);
    }
};

/// Received and left alone.
inline constexpr MessageId tvCardPushId = 15107;
