/*
 * Puts people in the order that each tab shows. The functions work on their own copy and return
 * it, so the caller's list keeps its order.
 */
#include "Game/social/data/FriendOrders.h"

#include "Common/SortByKey.h"

namespace {

void byLevelHighestFirst(FriendList::iterator begin, FriendList::iterator end) {
    stableSortByKey(begin, end, &Zan_DataFriend::level, std::greater());
}

}  // namespace

FriendList friendTabOrder(FriendList people) {
    if (people.size() <= 1) return people;
    // Exchanges, as the marks are found: the rest does not keep its order.
    auto harvested = people.begin();
    for (auto person = people.begin(); person != people.end(); ++person) {
        // Everyone before harvested has something to collect. With B and D marked, A B C D becomes
        // B A C D and then B D C A.
        if (person->getCanGold() || person->getCanBadge()) std::iter_swap(harvested++, person);
    }
    // The two parts are sorted separately, so a marked person of low level still precedes an
    // unmarked one of high level.
    byLevelHighestFirst(people.begin(), harvested);
    byLevelHighestFirst(harvested, people.end());
    return people;
}

FriendList deleteTabOrder(FriendList people) {
    byLevelHighestFirst(people.begin(), people.end());
    // Reversing puts the lowest level first and also turns round people of equal level.
    std::ranges::reverse(people);
    return people;
}

FriendList giftTabOrder(const FriendList& people) {
    FriendList waiting;
    std::ranges::copy_if(people, std::back_inserter(waiting), &Zan_DataFriend::canGiveEnergy);
    return addTabOrder(std::move(waiting));
}

FriendList addTabOrder(FriendList people) {
    std::ranges::reverse(people);
    return people;
}
