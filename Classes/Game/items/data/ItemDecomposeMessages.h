// The messages of resolving items and monsters into rewards.
#pragma once

#include "Game/items/data/ItemMessages.h"
#include "Game/player/data/Vey_RewardView.h"

struct ItemDecompose {
    static constexpr MessageId id = 10644;
    std::vector<std::pair<ResolveKind, uint64_t>> choices;
    void fields(auto& io) { io(choices); }
};

/// Draws the rewards of a decompose again, for a price.
struct ItemDecomposeAgain {
    static constexpr MessageId id = 10649;
    uint64_t decomposeId = 0;
    void fields(auto& io) { io(decomposeId); }
};

// Answers both the first resolving and a redraw, under the ids 10645 and 10650, so a field changed
// here changes both messages.
struct ItemDecomposeOutcome {
    uint8_t result = 0;
    uint64_t decomposeId = 0;
    Vey_RewardView rewards;
    void fields(auto& io) {
        io(result);
        // A failed reply ends after the result byte: the other members are not on the wire and
        // keep their defaults, decomposeId 0 among them.
        if (result == itemResultOk) io(decomposeId, rewards);
    }
};
using ItemDecomposeResult = RecordMessage<10645, ItemDecomposeOutcome>;
using ItemDecomposeAgainResult = RecordMessage<10650, ItemDecomposeOutcome>;

inline constexpr ResultText itemDecomposeFailures[] = {{otherResult, TextId{"30000008"}}};
inline constexpr ResultText itemDecomposeAgainFailures[] = {
    {5, TextId{"30000033"}},
    {otherResult, TextId{"30000008"}},
};

// Serves the replies 10648 and 10654, which differ in nothing but the id; as a template argument
// it makes each a type of its own.
template <MessageId Id>
struct ItemRewardsResult {
    static constexpr MessageId id = Id;
    uint8_t result = 0;
    Vey_RewardView rewards;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(rewards);
    }
};

using ItemDecomposeByMoney = EmptyMessage<10647>;
using ItemDecomposeByMoneyResult = ItemRewardsResult<10648>;

using ItemDecomposeByMoneyCost = EmptyMessage<10651>;

struct ItemDecomposeByMoneyCostReply {
    static constexpr MessageId id = 10652;
    uint8_t result = 0;
    // Stays 0 after a failure too, so look at result before taking it for a price.
    uint32_t cost = 0;
    void fields(auto& io) {
        io(result);
        if (result == itemResultOk) io(cost);
    }
};

using ItemDecomposeAgainCost = EmptyMessage<10653>;
using ItemDecomposeAgainCostReply = ItemRewardsResult<10654>;
