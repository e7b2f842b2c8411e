/*
 * Builds each order as indices into the caller's list, which itself is not changed. The indices
 * hold only as long as that list keeps its length and order.
 */
#include "Game/player/data/FriendOrders.h"

#include <numeric>

#include "Common/SortByKey.h"

namespace {

void byLevelHighestFirst(const FriendList& people, FriendOrder::iterator begin, FriendOrder::iterator end) {
    stableSortByKey(begin, end, [&](size_t at) { return people[at].level; }, std::greater());
}

FriendOrder everyone(const FriendList& people) {
    FriendOrder order(people.size());
    std::iota(order.begin(), order.end(), size_t{0});
    return order;
}

}  // namespace

FriendOrder friendTabOrder(const FriendList& people) {
    FriendOrder order = everyone(people);
    // Exchanges, as the marks are found: the rest does not keep its order.
    auto harvested = order.begin();
    for (auto at = order.begin(); at != order.end(); ++at) {
        // With marks at 1 and 3 of four, 0 1 2 3 becomes 1 3 2 0: marked ones keep their order,
        // the others may not.
        if (people[*at].getCanGold() || people[*at].getCanBadge()) std::iter_swap(harvested++, at);
    }
    byLevelHighestFirst(people, order.begin(), harvested);
    byLevelHighestFirst(people, harvested, order.end());
    return order;
}

FriendOrder deleteTabOrder(const FriendList& people) {
    FriendOrder order = everyone(people);
    byLevelHighestFirst(people, order.begin(), order.end());
    // Reversing a stable sort also turns equals round: levels 5, 3, 5 sort to 0 2 1 and end as 1 2
    // 0.
    std::ranges::reverse(order);
    return order;
}

FriendOrder giftTabOrder(const FriendList& people) {
    FriendOrder order;
    // Compares before it decrements, so an empty list ends at once and the unsigned index is never
    // used wrapped.
    for (size_t at = people.size(); at-- > 0;) {
        if (people[at].canGiveEnergy) order.push_back(at);
    }
    return order;
}

FriendOrder addTabOrder(const FriendList& people) {
    FriendOrder order = everyone(people);
    std::ranges::reverse(order);
    return order;
}
