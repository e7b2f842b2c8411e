#include "Game/social/data/FriendOrders.h"

#include <algorithm>
#include <ranges>

namespace {

// The levels are ordered, and each person moved to his place once, so that a list of thousands is not
// moved about at every step of the sort.
void byLevelHighestFirst(FriendList::iterator begin, FriendList::iterator end) {
    const auto higher = [](const Zan_DataFriend& a, const Zan_DataFriend& b) { return a.level > b.level; };
    if (std::is_sorted(begin, end, higher)) return;
    std::vector<std::pair<uint16_t, size_t>> places;
    places.reserve(static_cast<size_t>(end - begin));
    for (auto person = begin; person != end; ++person)
        places.emplace_back(person->level, static_cast<size_t>(person - begin));
    std::ranges::stable_sort(places, std::greater(), &std::pair<uint16_t, size_t>::first);
    FriendList ordered;
    ordered.reserve(places.size());
    for (const size_t at : places | std::views::values)
        ordered.push_back(std::move(begin[static_cast<std::ptrdiff_t>(at)]));
    std::ranges::move(ordered, begin);
}

}  // namespace

FriendList friendTabOrder(FriendList people) {
    if (people.size() <= 1) return people;
    // Exchanges, as the marks are found: the rest does not keep its order.
    auto harvested = people.begin();
    for (auto person = people.begin(); person != people.end(); ++person) {
        if (person->getCanGold() || person->getCanBadge()) std::iter_swap(harvested++, person);
    }
    byLevelHighestFirst(people.begin(), harvested);
    byLevelHighestFirst(harvested, people.end());
    return people;
}

FriendList deleteTabOrder(FriendList people) {
    byLevelHighestFirst(people.begin(), people.end());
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
