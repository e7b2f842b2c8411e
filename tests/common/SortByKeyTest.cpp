#include "Common/SortByKey.h"

#include <gmock/gmock.h>

#include <climits>
#include <string>

namespace {

using testing::ElementsAreArray;

template <class Key>
struct Entry {
    Key key{};
    std::string name;
    bool operator==(const Entry&) const = default;
};

template <class Key>
void expectTheStableOrder(const std::vector<int>& keys) {
    std::vector<Entry<Key>> entries;
    for (const int key : keys)
        entries.push_back({static_cast<Key>(key), "entry " + std::to_string(entries.size())});
    std::vector<Entry<Key>> expected = entries;
    std::ranges::stable_sort(expected, {}, &Entry<Key>::key);
    stableSortByKey(entries.begin(), entries.end(), &Entry<Key>::key);
    EXPECT_THAT(entries, ElementsAreArray(expected)) << testing::PrintToString(keys);

    std::ranges::stable_sort(expected, std::greater(), &Entry<Key>::key);
    stableSortByKey(entries.begin(), entries.end(), &Entry<Key>::key, std::greater());
    EXPECT_THAT(entries, ElementsAreArray(expected)) << testing::PrintToString(keys);

    const auto oddFirst = [](const Entry<Key>& a, const Entry<Key>& b) {
        return std::pair(a.key % 2 == 0, a.key) < std::pair(b.key % 2 == 0, b.key);
    };
    std::ranges::stable_sort(expected, oddFirst);
    stableSortBy(entries.begin(), entries.end(), oddFirst);
    EXPECT_THAT(entries, ElementsAreArray(expected)) << testing::PrintToString(keys);
}

// Orders that take the elements round one long cycle, several short ones, or none, against the
// standard stable sort, with keys at both ends of their range; equal keys keep their order. Keys of
// each width and sign, which are ordered in different ways; and by an order of two fields.
TEST(SortByKey, OrdersInPlaceAsAStableSortDoes) {
    const std::vector<std::vector<int>> keys = {
        {},
        {1},
        {1, 2, 3},
        {3, 2, 1},
        {2, 3, 4, 5, 1},
        {2, 1, 4, 3, 6, 5},
        {1, 0, 1, 0, 2, 0, 1},
        {5, 5, 5},
        {0, -1, INT_MAX, INT_MIN, -1, 1, INT_MIN, 127, -128, 255, 32767, -32768, 65535},
    };
    for (const std::vector<int>& order : keys) {
        expectTheStableOrder<int>(order);
        expectTheStableOrder<uint32_t>(order);
        expectTheStableOrder<int16_t>(order);
        expectTheStableOrder<uint8_t>(order);
        expectTheStableOrder<int8_t>(order);
        expectTheStableOrder<int64_t>(order);
    }
}

}  // namespace
