#include "Common/SortByKey.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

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

template <class Key>
void expectTheStableOrderOf(const std::vector<Key>& keys) {
    std::vector<Entry<Key>> entries;
    for (const Key& key : keys) entries.push_back({key, "entry " + std::to_string(entries.size())});
    std::vector<Entry<Key>> expected = entries;
    std::ranges::stable_sort(expected, {}, &Entry<Key>::key);
    stableSortByKey(entries.begin(), entries.end(), &Entry<Key>::key);
    EXPECT_THAT(entries, ElementsAreArray(expected));

    std::ranges::stable_sort(expected, std::greater(), &Entry<Key>::key);
    stableSortByKey(entries.begin(), entries.end(), &Entry<Key>::key, std::greater());
    EXPECT_THAT(entries, ElementsAreArray(expected));
}

// Keys of more than 32 bits, which are sorted a byte at a time: numbers at both ends of their range, that
// differ only in their highest or their lowest byte, and tuples of fields of different widths, whose later
// fields decide only between equal earlier ones.
TEST(SortByKey, OrdersLongKeysAndTuplesAsAStableSortDoes) {
    constexpr int64_t least = std::numeric_limits<int64_t>::min();
    constexpr int64_t most = std::numeric_limits<int64_t>::max();
    expectTheStableOrderOf<int64_t>({0, -1, most, least, 1, least + 1, most - 1, -1, int64_t{1} << 56, 255,
                                     256, least, int64_t{1} << 56 | 1});
    expectTheStableOrderOf<uint64_t>({~uint64_t{0}, 0, uint64_t{1} << 63, 1, uint64_t{1} << 63 | 1, 0,
                                      ~uint64_t{0} >> 8, uint64_t{255} << 56});
    using Person = std::tuple<uint16_t, bool, uint32_t>;
    expectTheStableOrderOf<Person>({{3, true, 0},
                                    {3, false, 7},
                                    {65535, false, 0},
                                    {0, true, UINT32_MAX},
                                    {3, false, 6},
                                    {0, false, UINT32_MAX},
                                    {3, false, 7},
                                    {1, true, 1u << 24},
                                    {1, true, 0},
                                    {3, true, 0}});
    using Signed = std::tuple<int8_t, int32_t>;
    expectTheStableOrderOf<Signed>(
        {{-1, 0}, {1, INT32_MIN}, {-128, INT32_MAX}, {-1, -1}, {127, 0}, {1, INT32_MIN}});
}

}  // namespace
