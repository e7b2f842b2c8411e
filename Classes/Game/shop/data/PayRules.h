// What the recharge page and its entrance decide from the offers and the player's mask of those bought.
#pragma once

#include <string>
#include <vector>

#include "Game/player/data/PayTables.h"

/// The bit of a value at a position, 1 being the least significant; 0 outside 1 to 32.
int get_int32_pos_bit(uint32_t value, int position);

/// Those not yet bought first, then the dearer first; the order of equals stays.
std::vector<Zan_PayTemplete> offersInPageOrder(const std::vector<Zan_PayTemplete>& offers,
                                               uint32_t boughtMask);

/// Whether some offer has not been bought yet, and so pays double.
bool hasUnboughtOffer(const std::vector<Zan_PayTemplete>& offers, uint32_t boughtMask);
/// Whether some offer not yet bought gives a one-time extra.
bool hasUnclaimedExtra(const std::vector<Zan_PayTemplete>& offers, uint32_t boughtMask);

/// "再送%d钻石", with "(仅限1次)" where the offer's first purchase gives its extra instead.
std::string bonusText(const Zan_PayTemplete& offer, uint32_t boughtMask);
/// How far the player is from the next VIP level, in whole units of money.
std::string vipDistanceText(int vipLevel, int64_t missingDiamonds);
