// Ordering long lists of large records.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

/// A stable sort of [begin, end) by a field of each element that moves each element once: the keys are
/// sorted with the elements' places, and the elements then taken to theirs. For lists of thousands of
/// records, which a sort of the records themselves would move about at every step. A list in order is left.
template <std::random_access_iterator It, class Key, class Compare = std::less<>>
void stableSortByKey(It begin, It end, Key key, Compare compare = {}) {
    const auto byKey = [&](const auto& a, const auto& b) {
        return std::invoke(compare, std::invoke(key, a), std::invoke(key, b));
    };
    if (std::is_sorted(begin, end, byKey)) return;
    using KeyValue = std::remove_cvref_t<std::invoke_result_t<Key&, std::iter_reference_t<It>>>;
    std::vector<std::pair<KeyValue, size_t>> places;
    places.reserve(static_cast<size_t>(end - begin));
    for (It element = begin; element != end; ++element)
        places.emplace_back(std::invoke(key, *element), static_cast<size_t>(element - begin));
    std::ranges::stable_sort(places, compare, &std::pair<KeyValue, size_t>::first);
    // The elements follow their places round each cycle of the order, in the list itself: a copy of a
    // long list would be a block as large as it, fresh from the system.
    for (size_t start = 0; start < places.size(); ++start) {
        if (places[start].second == start) continue;
        std::iter_value_t<It> carried = std::move(begin[static_cast<std::ptrdiff_t>(start)]);
        size_t hole = start;
        for (;;) {
            const size_t next = std::exchange(places[hole].second, hole);
            if (next == start) break;
            begin[static_cast<std::ptrdiff_t>(hole)] = std::move(begin[static_cast<std::ptrdiff_t>(next)]);
            hole = next;
        }
        begin[static_cast<std::ptrdiff_t>(hole)] = std::move(carried);
    }
}
