// What the 3v3 window decides by itself: when a list is asked for again, and what the purchase boxes offer.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

enum class Match3v3Page { match, ranking, ownRecords, highlights };

/// The list pages ask the server again only after this many seconds of its clock.
class Match3v3ListTimes {
public:
    static constexpr int64_t quietSeconds = 9;

    /// Whether to ask for the page's list now, and if so, remembers that it was asked.
    bool askNow(Match3v3Page page, int64_t now) {
        int64_t& last = last_.at(static_cast<size_t>(page) - 1);
        if (now - last <= quietSeconds) return false;
        last = now;
        return true;
    }
    /// The page's list changed on the server: the next look at it asks at once.
    void forget(Match3v3Page page) { last_.at(static_cast<size_t>(page) - 1) = 0; }

private:
    std::array<int64_t, 3> last_{};
};

/// A paid draw of a new team needs more than one diamond.
constexpr bool canPayRedraw(int64_t diamonds) {
    return diamonds > 1;
}

/// The purchases of challenge times that today's VIP limit still allows.
constexpr int purchasesLeft(int limit, int made) {
    return std::max(0, limit - made);
}
