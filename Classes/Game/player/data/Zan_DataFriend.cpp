/*
 * Tests server time strictly between a begin and an end, so the zero defaults never count as an
 * open period.
 */
#include "Game/player/data/Zan_DataFriend.h"

#include "Common/net/Messaging.h"

namespace {

bool isNowBetween(uint32_t begin, uint32_t end) {
    const uint32_t now = serverTime();
    return begin < now && now < end;
}

}  // namespace

bool Zan_DataFriend::getCanGold() const {
    return isNowBetween(beginGold, endGold);
}

bool Zan_DataFriend::getCanBadge() const {
    return isNowBetween(beginBadge, endBadge);
}
