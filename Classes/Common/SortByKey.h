// Ordering long lists of large records.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace detail {

/// How many bits a key takes as a plain number that orders as the key does: a number or a truth, or a tuple
/// of them (ordered field by field, as a tuple is); 0 for any other key.
template <class Key>
struct RankBits : std::integral_constant<size_t, 0> {};
template <class Key>
    requires std::is_integral_v<Key>
struct RankBits<Key> : std::integral_constant<size_t, std::is_same_v<Key, bool> ? 1 : sizeof(Key) * 8> {};
template <class... Fields>
struct RankBits<std::tuple<Fields...>>
    : std::integral_constant<
          size_t, ((RankBits<Fields>::value != 0) && ...) ? (RankBits<Fields>::value + ... + 0) : 0> {};

/// The key as that plain number, in the key's own order: signed numbers are moved up by half their range,
/// a tuple's fields follow one another, the first highest.
template <class Key>
uint64_t rankOf(const Key& key) {
    if constexpr (std::is_same_v<Key, bool>) {
        return key ? 1 : 0;
    } else if constexpr (std::is_integral_v<Key>) {
        auto rank = static_cast<uint64_t>(static_cast<std::make_unsigned_t<Key>>(key));
        if constexpr (std::is_signed_v<Key>) rank ^= uint64_t{1} << (sizeof(Key) * 8 - 1);
        return rank;
    } else {
        uint64_t rank = 0;
        const auto follow = [&rank](const auto& field) {
            constexpr size_t width = RankBits<std::remove_cvref_t<decltype(field)>>::value;
            // A field of 64 bits is the only one: the bits add up to at most 64.
            rank = width == 64 ? rankOf(field) : rank << (width % 64) | rankOf(field);
        };
        std::apply([&](const auto&... fields) { (follow(fields), ...); }, key);
        return rank;
    }
}

/// Sorts the places by the ranks of theirs (ranks[place]), a byte at a time from the lowest, each pass
/// keeping the order of the one before: a sort that keeps equal keys in their order and compares nothing.
/// A byte that is the same in every rank is passed over. Plain steps over plain tables: each is taken for
/// every element once a byte.
inline void sortPlacesByRanks(std::vector<size_t>& places, const std::vector<uint64_t>& ranks, size_t bits) {
    const size_t count = places.size();
    std::vector<size_t> sorted(count);
    const uint64_t* const rankOfPlace = ranks.data();
    size_t* from = places.data();
    size_t* to = sorted.data();
    for (size_t shift = 0; shift < bits; shift += 8) {
        std::array<size_t, 257> counted{};
        size_t* const starts = counted.data();
        for (const size_t* place = from; place != from + count; ++place)
            ++starts[((rankOfPlace[*place] >> shift) & 0xFF) + 1];
        if (std::ranges::find(counted, count) != counted.end()) continue;
        for (size_t byte = 1; byte < counted.size(); ++byte) starts[byte] += starts[byte - 1];
        for (const size_t* place = from; place != from + count; ++place)
            to[starts[(rankOfPlace[*place] >> shift) & 0xFF]++] = *place;
        std::swap(from, to);
    }
    if (from != places.data()) places.swap(sorted);
}

/// The places of [begin, end) in the order of their keys, equal keys in their own order. A key that is a
/// number or a tuple of numbers of up to 64 bits in all, in either order, is made one plain number: one of
/// up to 32 bits is sorted with its place in one number, one of a byte counted, a longer one sorted a byte at
/// a time. In a list of tens of thousands, sorting pairs through the key took most of the time.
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
    constexpr size_t bits = RankBits<KeyValue>::value;
    if constexpr (bits != 0 && bits <= 64 && (less || greater)) {
        const auto rankAt = [&](It element) {
            const uint64_t rank = rankOf(std::invoke(key, *element));
            if constexpr (greater) return bits == 64 ? ~rank : ~rank & ((uint64_t{1} << (bits % 64)) - 1);
            return rank;
        };
        if constexpr (bits <= 8) {
            // Each place goes straight behind those of the smaller keys.
            std::array<size_t, 257> starts{};
            for (It element = begin; element != end; ++element) ++starts[rankAt(element) + 1];
            for (size_t rank = 1; rank < starts.size(); ++rank) starts[rank] += starts[rank - 1];
            order.resize(count);
            for (It element = begin; element != end; ++element)
                order[starts[rankAt(element)]++] = static_cast<size_t>(element - begin);
            return order;
        } else if (bits <= 32 && count <= UINT32_MAX) {
            std::vector<uint64_t> ranks;
            ranks.reserve(count);
            for (It element = begin; element != end; ++element)
                ranks.push_back(rankAt(element) << 32 | static_cast<uint64_t>(element - begin));
            std::ranges::sort(ranks);
            for (const uint64_t rank : ranks) order.push_back(static_cast<size_t>(rank & UINT32_MAX));
            return order;
        } else {
            std::vector<uint64_t> ranks(count);
            order.resize(count);
            uint64_t* const rank = ranks.data();
            size_t* const place = order.data();
            size_t at = 0;
            for (It element = begin; element != end; ++element, ++at) {
                rank[at] = rankAt(element);
                place[at] = at;
            }
            sortPlacesByRanks(order, ranks, bits);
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
