// Ordering long lists of large records.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

namespace detail {

/// The places of [begin, end) in the order of their keys, equal keys in their own order. A key that is a
/// number of up to 32 bits, in either order, is one plain number with its place, and those are sorted, or
/// for a key of one byte counted: in a list of tens of thousands, sorting pairs through the key took most
/// of the time.
template <std::random_access_iterator It, class Key, class Compare>
std::vector<size_t> placesByKey(It begin, It end, Key& key, Compare& compare) {
    using KeyValue = std::remove_cvref_t<std::invoke_result_t<Key&, std::iter_reference_t<It>>>;
    const auto count = static_cast<size_t>(end - begin);
    std::vector<size_t> order;
    order.reserve(count);
    constexpr bool less =
        std::is_same_v<Compare, std::less<>> || std::is_same_v<Compare, std::less<KeyValue>>;
    constexpr bool greater =
        std::is_same_v<Compare, std::greater<>> || std::is_same_v<Compare, std::greater<KeyValue>>;
    if constexpr (std::is_integral_v<KeyValue> && !std::is_same_v<KeyValue, bool> && sizeof(KeyValue) <= 4 &&
                  (less || greater)) {
        const auto rankOf = [&](It element) {
            // Signed keys are moved up by half their range, so that their order is that of the numbers.
            auto rank = static_cast<uint32_t>(
                static_cast<std::make_unsigned_t<KeyValue>>(std::invoke(key, *element)));
            if constexpr (std::is_signed_v<KeyValue>) rank ^= uint32_t{1} << (sizeof(KeyValue) * 8 - 1);
            if constexpr (greater)
                rank = static_cast<uint32_t>(~rank & ((uint64_t{1} << (sizeof(KeyValue) * 8)) - 1));
            return rank;
        };
        if constexpr (sizeof(KeyValue) == 1) {
            // Each place goes straight behind those of the smaller keys.
            std::array<size_t, 257> starts{};
            for (It element = begin; element != end; ++element) ++starts[rankOf(element) + 1];
            for (size_t rank = 1; rank < starts.size(); ++rank) starts[rank] += starts[rank - 1];
            order.resize(count);
            for (It element = begin; element != end; ++element)
                order[starts[rankOf(element)]++] = static_cast<size_t>(element - begin);
            return order;
        } else if (count <= UINT32_MAX) {
            std::vector<uint64_t> ranks;
            ranks.reserve(count);
            for (It element = begin; element != end; ++element)
                ranks.push_back(uint64_t{rankOf(element)} << 32 | static_cast<uint64_t>(element - begin));
            std::ranges::sort(ranks);
            for (const uint64_t rank : ranks) order.push_back(static_cast<size_t>(rank & UINT32_MAX));
            return order;
        }
    }
    std::vector<std::pair<KeyValue, size_t>> places;
    places.reserve(count);
    for (It element = begin; element != end; ++element)
        places.emplace_back(std::invoke(key, *element), static_cast<size_t>(element - begin));
    std::ranges::stable_sort(places, compare, &std::pair<KeyValue, size_t>::first);
    for (const auto& place : places) order.push_back(place.second);
    return order;
}

/// Takes each element of [begin, ...) to its place, where places[i] names the element that goes to i.
template <std::random_access_iterator It>
void takeToPlaces(It begin, std::vector<size_t>& places) {
    // The elements follow their places round each cycle of the order, in the list itself: a copy of a
    // long list would be a block as large as it, fresh from the system.
    for (size_t start = 0; start < places.size(); ++start) {
        if (places[start] == start) continue;
        std::iter_value_t<It> carried = std::move(begin[static_cast<std::ptrdiff_t>(start)]);
        size_t hole = start;
        for (;;) {
            const size_t next = std::exchange(places[hole], hole);
            if (next == start) break;
            begin[static_cast<std::ptrdiff_t>(hole)] = std::move(begin[static_cast<std::ptrdiff_t>(next)]);
            hole = next;
        }
        begin[static_cast<std::ptrdiff_t>(hole)] = std::move(carried);
    }
}

}  // namespace detail

/// A stable sort of [begin, end) by a field of each element that moves each element once: the keys are
/// sorted with the elements' places, and the elements then taken to theirs. For lists of thousands of
/// records, which a sort of the records themselves would move about at every step. A list in order is left.
template <std::random_access_iterator It, class Key, class Compare = std::less<>>
void stableSortByKey(It begin, It end, Key key, Compare compare = {}) {
    const auto byKey = [&](const auto& a, const auto& b) {
        return std::invoke(compare, std::invoke(key, a), std::invoke(key, b));
    };
    if (std::is_sorted(begin, end, byKey)) return;
    std::vector<size_t> places = detail::placesByKey(begin, end, key, compare);
    detail::takeToPlaces(begin, places);
}

/// A stable sort of [begin, end) by `before`, which moves each element once, for lists of thousands of
/// records that an order of several fields compares: their places are sorted, and the elements then taken
/// to theirs. A list in order is left.
template <std::random_access_iterator It, class Before>
void stableSortBy(It begin, It end, Before before) {
    if (std::is_sorted(begin, end, before)) return;
    std::vector<size_t> places(static_cast<size_t>(end - begin));
    for (size_t place = 0; place < places.size(); ++place) places[place] = place;
    std::ranges::stable_sort(places, [&](size_t a, size_t b) {
        return before(begin[static_cast<std::ptrdiff_t>(a)], begin[static_cast<std::ptrdiff_t>(b)]);
    });
    detail::takeToPlaces(begin, places);
}
