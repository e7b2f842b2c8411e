// The currencies, as shops and the wire number them, and the items that stand for them in a reward.
#pragma once

#include <cstdint>

enum class Currency : uint8_t {
    none = 0,
    diamonds = 1,
    coins = 2,
    reputation = 3,
    diamondsSpent = 4,
    unionCoins = 6,
    resolveCoins = 9,
    honor = 10,
    pvpPoints = 11,
    eggPoints = 12,
};

namespace CurrencyItem {
inline constexpr uint16_t gerExp = 20004;
inline constexpr uint16_t roleExp = 20005;
inline constexpr uint16_t reputation = 20006;
inline constexpr uint16_t coins = 20007;
inline constexpr uint16_t diamonds = 20008;
}  // namespace CurrencyItem
