// What the energy spring and the coin cat show, worked out from the day's windows and purchases.
#pragma once

#include <functional>
#include <optional>

#include "Game/events/data/Zan_MoneyEevntData.h"

struct EnergyBoard {
    /// The claim button and the spring show; else the board with the times.
    bool canClaim = false;
    /// The window whose times the board or the spring tells.
    int shownWindow = 0;
    /// The window that holds the time, if any.
    std::optional<int> current;
};

EnergyBoard energyBoard(const std::array<Zan_MoneyEventEnergy, 4>& windows, int64_t now);

struct CoinCatTerms {
    int limit = 0;
    int boughtToday = 0;
    /// How many purchases one multi purchase makes; 0 where the VIP level allows none.
    int multiSize = 0;
    uint32_t coinsPerPurchase = 0;
    /// The price of the purchase that follows so many purchases today.
    std::function<int(int bought)> priceAfter;
};

struct CoinCatView {
    int left = 0;
    /// How many purchases a tap makes in multi mode.
    int multiCount = 0;
    int64_t coins = 0;
    int64_t price = 0;
    /// The multi mode ends with the day's last purchase.
    bool multi = false;
};

CoinCatView coinCatView(const CoinCatTerms& terms, bool multi);
