/*
 * Turns the day's energy windows and the player's coin cat purchases into values that a view can
 * show as they are. The two functions are independent and store nothing.
 */
#include "Game/events/data/DailyOffers.h"

EnergyBoard energyBoard(const std::array<Zan_MoneyEventEnergy, 4>& windows, int64_t now) {
    const int count = static_cast<int>(windows.size());
    for (int index = 0; index < count; ++index) {
        const Zan_MoneyEventEnergy& window = windows[index];
        if (window.holds(now)) {
            if (window.isGet == Zan_MoneyEventEnergy::Claim::open) return {true, index, index};
            return {false, (index + 1) % count, index};
        }
        // The windows must come in time order, as the first one still ahead ends the search.
        if (now < window.startTime) return {false, index, std::nullopt};
    }
    return {false, 0, std::nullopt};
}

CoinCatView coinCatView(const CoinCatTerms& terms, bool multi) {
    CoinCatView view;
    view.left = terms.limit - terms.boughtToday;
    view.multi = multi && view.left > 0;
    view.multiCount =
        view.multi && terms.multiSize != 0 ? std::min(terms.multiSize, view.left) : terms.multiSize;
    const bool many = view.multi && terms.multiSize != 0;
    view.coins = int64_t{terms.coinsPerPurchase} * (many ? std::min(view.left, terms.multiSize) : 1);
    if (!many) {
        view.price = terms.priceAfter(terms.boughtToday);
    } else {
        // Each purchase has its own price: with limit 10, 7 bought and a multi size of 5, left is
        // 3 and the prices after 7, 8 and 9 are added up.
        for (int index = 0; index < view.multiCount; ++index)
            view.price += terms.priceAfter(terms.boughtToday + index);
    }
    return view;
}
