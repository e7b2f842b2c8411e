// The display helpers that need no screen: numbers, times and other small work on texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace NSGameHelper {

// Amounts. Every amount that a screen shows becomes text here, so that one figure reads the same
// wherever it stands: whole up to six digits; above, in 万 and then in 亿 with at least three
// figures kept. The rest is cut, never rounded up, so a figure reads under 1% below what it is and
// never more (9999万 is not yet 1亿).

/// 599610, 123万, 9999万, 1.23亿, 12.3亿, 1234亿; -50000.
std::string FormatNumber(int64_t number, std::string_view prefix = {});

// Spans of time. A negative span reads as none, and one past shown::longestSpan "—".

/// 1天01时01分
std::string formatTimeStringDHM(int64_t seconds);
/// 1天01时01分01秒
std::string formatTimeStringDHMS(int64_t seconds);
/// 01天01时01分01秒: the timed events' countdowns.
std::string formatTimeStringDDHMS(int64_t seconds);
/// 25时01分01秒
std::string formatTimeStringHMS(int64_t seconds);
/// 25:01:01
std::string formatTimeStringHMS_colon(int64_t seconds);
/// 今日 or 3天前: the whole days since a record's time. A time after the clock is today's.
std::string daysAgoText(uint32_t time, uint32_t now);
/// 3天前, 23小时前, 1分钟前
std::string convertDeltaTime2Data(int64_t secondsAgo);
/// 01小时05分钟00秒, without the hours or minutes when they are 0.
std::string convertDeltaTime2String(int64_t seconds);
/// In the device's zone: "2020-3-7  9: 5: 0".
std::string getDataTimeByUnixStamp(uint32_t time);

// Texts.

/// The first `most` numbers of a comma list. A trailing comma adds none; an empty text is one 0.
std::vector<int32_t> resolvIntValueFromString(std::string_view text, size_t most = SIZE_MAX);
std::vector<uint16_t> resolvInt16ValueFromString(std::string_view text, size_t most = SIZE_MAX);
/// A table's rich text, with its braces turned into angle brackets.
std::string convertToRbfString(std::string_view text);
/// Whether a player's text has only Latin and Chinese characters, punctuation and common symbols.
bool safeContentChect(std::string_view text);
std::string cc_unichar_to_utf8(char16_t unit);

[[nodiscard]] std::string ltrim(std::string_view text);
[[nodiscard]] std::string rtrim(std::string_view text);
[[nodiscard]] std::string trim(std::string_view text);

/// 岩角羊+2: the name with its rank within the shape, when that is not 0.
std::string nameWithRank(std::string_view name, int rank);
/// The same for an item, which at ranks 10 and 20 is [完美] instead.
std::string itemNameWithRank(std::string_view name, int rank);

}  // namespace NSGameHelper
