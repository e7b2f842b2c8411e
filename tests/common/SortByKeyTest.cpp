#include "Common/SortByKey.h"

#include <gmock/gmock.h>

#include <string>

namespace {

using testing::ElementsAreArray;

struct Entry {
    int key = 0;
    std::string name;
    bool operator==(const Entry&) const = default;
};

// Orders that take the elements round one long cycle, several short ones, or none, against the
// standard stable sort; equal keys keep their order.
TEST(SortByKey, OrdersInPlaceAsAStableSortDoes) {
    const std::vector<std::vector<int>> keys = {
        {}, {1}, {1, 2, 3}, {3, 2, 1}, {2, 3, 4, 5, 1}, {2, 1, 4, 3, 6, 5}, {1, 0, 1, 0, 2, 0, 1}, {5, 5, 5},
    };
    for (const std::vector<int>& order : keys) {
        std::vector<Entry> entries;
        for (const int key : order) entries.push_back({key, "entry " + std::to_string(entries.size())});
        std::vector<Entry> expected = entries;
        std::ranges::stable_sort(expected, {}, &Entry::key);
        stableSortByKey(entries.begin(), entries.end(), &Entry::key);
        EXPECT_THAT(entries, ElementsAreArray(expected)) << testing::PrintToString(order);

        std::ranges::stable_sort(expected, std::greater(), &Entry::key);
        stableSortByKey(entries.begin(), entries.end(), &Entry::key, std::greater());
        EXPECT_THAT(entries, ElementsAreArray(expected)) << testing::PrintToString(order);
    }
}

}  // namespace
