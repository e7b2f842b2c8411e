// Look-ups that answer a pointer, null when there is no such element. Keys and indexes that come from
// the wire or from a table go through these.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <utility>

/// The element at an index of any sign or size.
auto* elementAt(auto& list, std::integral auto index) {
    const bool inside = std::cmp_greater_equal(+index, 0) && std::cmp_less(+index, std::size(list));
    return inside ? &list[static_cast<size_t>(index)] : nullptr;
}

/// The value under a key of a map.
auto* valueAt(auto& map, const auto& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The first element that passes the test.
auto* findIf(auto& list, auto test) {
    const auto found = std::find_if(std::begin(list), std::end(list), std::ref(test));
    return found == std::end(list) ? nullptr : &*found;
}

/// The first element whose field has the value: `findBy(rows, &Row::id, id)`.
auto* findBy(auto& list, auto field, const auto& value) {
    return findIf(list, [&](const auto& element) { return std::invoke(field, element) == value; });
}

bool contains(const auto& list, const auto& value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
