/*
 * Orders the recharge offers, tells whether some are still unbought or have an extra to give, and
 * words the bonus and the distance to the next VIP level. The functions keep no state: the caller
 * passes the offers and the mask each time, and the offer itself tells whether the mask marks it
 * as bought.
 */
#include "Game/shop/data/PayRules.h"

#include <algorithm>

#include "Common/text/Format.h"

namespace {

constexpr int topVipLevel = 16;
constexpr int diamondsPerUnit = 10;

bool hasExtra(const Zan_PayTemplete& offer, uint32_t boughtMask) {
    return !offer.isBought(boughtMask) && offer.extreward > 0;
}

}  // namespace

int get_int32_pos_bit(uint32_t value, int position) {
    // Outside this range the shift would be negative or as wide as the value, which is undefined.
    // For the value 6 (binary 110), position 1 gives 0 and positions 2 and 3 give 1.
    if (position < 1 || position > 32) return 0;
    return static_cast<int>(value >> (position - 1) & 1);
}

std::vector<Zan_PayTemplete> offersInPageOrder(const std::vector<Zan_PayTemplete>& offers,
                                               uint32_t boughtMask) {
    std::vector<Zan_PayTemplete> ordered = offers;
    std::ranges::stable_sort(ordered, [boughtMask](const Zan_PayTemplete& a, const Zan_PayTemplete& b) {
        const bool aBought = a.isBought(boughtMask), bBought = b.isBought(boughtMask);
        // Price decides only between offers in the same state: unbought 30, bought 648 and
        // unbought 98 come out as 98, 30, 648.
        if (aBought != bBought) return !aBought;
        return a.price > b.price;
    });
    return ordered;
}

bool hasUnboughtOffer(const std::vector<Zan_PayTemplete>& offers, uint32_t boughtMask) {
    return std::ranges::any_of(offers,
                               [boughtMask](const auto& offer) { return !offer.isBought(boughtMask); });
}

bool hasUnclaimedExtra(const std::vector<Zan_PayTemplete>& offers, uint32_t boughtMask) {
    return std::ranges::any_of(offers,
                               [boughtMask](const auto& offer) { return hasExtra(offer, boughtMask); });
}

std::string bonusText(const Zan_PayTemplete& offer, uint32_t boughtMask) {
    if (hasExtra(offer, boughtMask)) return format("再送%d钻石(仅限1次)", offer.extreward);
    return format("再送%d钻石", offer.bonus);
}

std::string vipDistanceText(int vipLevel, int64_t missingDiamonds) {
    if (vipLevel >= topVipLevel) return "vip等级已达到最高.";
    // The division drops the remainder: at level 3 with 125 diamonds missing, the text names 12
    // and level 4.
    return format("再充%d元, 享受vip-%d特权.", missingDiamonds / diamondsPerUnit, vipLevel + 1);
}
