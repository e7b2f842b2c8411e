// What a figure from the server shows when it lies out of its kind's range. Only a garbled reply, from the
// server or from anyone on the way, brings one, and no screen shows it as it came:
//
// | kind                                  | range             | out of it                      |
// |---------------------------------------|-------------------|--------------------------------|
// | a count (owned, given, left, done)    | 0 to 9999亿       | below 0 reads 0, above "—"     |
// | a price                               | 0 to 9999亿       | "—": nothing can be paid by it |
// | a level, a stage, a server's number   | 0 to 9,999        | "—"                            |
// | a ranking                             | 1 to 9,999,999    | "—"; 0 is each caller's "unranked" |
// | a span of time, or of whole days      | 0 to 9,999 days   | below 0 none, above "—"        |
//
// In range, a count or a price reads as each screen writes it up to nine digits, and above in 亿 as every
// amount does (NSGameHelper::FormatNumber); an amount, a count that its screen writes in 万 and 亿 at any
// size, reads so whole. A share of a whole, in per cent, lies from 0 to the whole; past it, or of a part out
// of range, it reads "—".
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace shown {

inline constexpr std::string_view unknown = "—";
inline constexpr int64_t highestCount = 999'999'999'999;
inline constexpr int64_t highestLevel = 9'999;
inline constexpr int64_t lowestRanking = 9'999'999;
inline constexpr int64_t longestSpan = int64_t{9'999} * 24 * 60 * 60;

std::string count(int64_t value);
inline std::string count(std::unsigned_integral auto value) {
    return count(static_cast<int64_t>(std::min<uint64_t>(value, INT64_MAX)));
}
std::string price(int64_t value);
std::string level(int64_t value);
std::string ranking(int64_t value);
/// Whole days of a span.
std::string days(int64_t value);
/// A count over another, as "3/5".
std::string countOf(int64_t part, int64_t whole);
/// A count in 万 and 亿, as currencies read ("8800万"), and a price so.
std::string amount(int64_t value);
inline std::string amount(std::unsigned_integral auto value) {
    return amount(static_cast<int64_t>(std::min<uint64_t>(value, INT64_MAX)));
}
std::string amountPrice(int64_t value);
/// Whether a part of a whole can be shown as its share in per cent.
constexpr bool isShownShare(uint64_t part, uint64_t whole) {
    return part <= whole && part <= static_cast<uint64_t>(highestCount);
}

/// Whether a span of seconds can be shown; one out of range reads `unknown`.
constexpr bool isShownSpan(int64_t seconds) {
    return seconds <= longestSpan;
}

}  // namespace shown
