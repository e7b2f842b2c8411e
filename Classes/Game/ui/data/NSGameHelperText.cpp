/*
 * Turns numbers, durations, dates and ranks into the texts that windows show, and parses, checks
 * and trims strings. The duration formatters share one path: a length that shown::isShownSpan
 * turns down becomes shown::unknown, any other is split by Span, from which each format picks its
 * parts.
 */
#include "Game/ui/data/NSGameHelperText.h"

#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/StringConvert.h"
#include "Common/text/Strings.h"
#include "Common/text/Zan_TextMgr.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/data/NSGameHelperShapes.h"
#include "Game/ui/data/ServerZone.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/core/Clock.h"

namespace NSGameHelper {
namespace {

constexpr uint64_t wholeBelow = 1'000'000, tenThousand = 10'000, hundredMillion = 100'000'000;

/// 1.23, 12.3 or 123 hundred millions: three figures, and no trailing zeros after the point.
std::string inHundredMillions(uint64_t size) {
    const uint64_t whole = size / hundredMillion;
    // More whole digits leave fewer decimals, and the rest is cut, not rounded. 1,234,567,890 has
    // 12 as its whole part, so one decimal and a step of 10,000,000; the remaining 34,567,890
    // gives 3, hence 12.3.
    const size_t decimals = whole < 10 ? 2 : whole < 100 ? 1 : 0;
    uint64_t step = hundredMillion;
    for (size_t i = 0; i < decimals; ++i) step /= 10;
    std::string fraction = std::to_string(size % hundredMillion / step);
    // The division loses leading zeros, which are put back here: 105,000,000 leaves a 5 that must
    // become 05, or 1.05 would read 1.5.
    fraction.insert(0, decimals - std::min(fraction.size(), decimals), '0');
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return std::to_string(whole) + (fraction.empty() ? "" : "." + fraction) + getText("10000170");
}

// A length cut into units, with negative ones taken as 0. The hours count the whole length, days
// included, and hoursOfDay gives what is left beside the days: 90,061 seconds are 1 day, 25 hours,
// hoursOfDay 1, 1 minute and 1 second.
struct Span {
    explicit Span(int64_t length)
        : total(std::max<int64_t>(length, 0)),
          days(total / secondsPerDay),
          hours(total / secondsPerHour),
          minutes(total % secondsPerHour / secondsPerMinute),
          seconds(total % secondsPerMinute) {}

    int64_t hoursOfDay() const { return total % secondsPerDay / secondsPerHour; }

    // The total must stay first: members are initialised in the order of declaration, and the
    // others are computed from it.
    int64_t total, days, hours, minutes, seconds;
};

// Both ends belong to a range. A character outside them all, such as the kana from U+3040 on or
// anything above U+FFFF, makes safeContentChect refuse the text.
constexpr std::pair<char32_t, char32_t> safeRanges[] = {
    {0x0000, 0x036E}, {0x2000, 0x2BFF}, {0x3000, 0x303F}, {0x4E00, 0x9FFF}, {0xFF00, 0xFFEF}};

constexpr std::string_view whiteSpace = " \t\n\v\f\r";

}  // namespace

std::string FormatNumber(int64_t number, std::string_view prefix) {
    std::string text(prefix);
    if (number < 0) text += '-';
    // Negated as unsigned, since the lowest int64_t has no positive counterpart and negating it as
    // signed would overflow.
    const uint64_t size = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    if (size < wholeBelow) return text + std::to_string(size);
    // Cut, not rounded: 1,239,999 shows as 123 and the unit's text.
    if (size < hundredMillion) return text + std::to_string(size / tenThousand) + getText("10000171");
    return text + inHundredMillions(size);
}

std::string formatTimeStringDHM(int64_t seconds) {
    if (!shown::isShownSpan(seconds)) return std::string(shown::unknown);
    const Span span(seconds);
    return format("%d天%02d时%02d分", span.days, span.hoursOfDay(), span.minutes);
}

std::string formatTimeStringDHMS(int64_t seconds) {
    if (!shown::isShownSpan(seconds)) return std::string(shown::unknown);
    const Span span(seconds);
    return format("%d天%02d时%02d分%02d秒", span.days, span.hoursOfDay(), span.minutes, span.seconds);
}

std::string formatTimeStringDDHMS(int64_t seconds) {
    if (!shown::isShownSpan(seconds)) return std::string(shown::unknown);
    const Span span(seconds);
    return format("%02d天%02d时%02d分%02d秒", span.days, span.hoursOfDay(), span.minutes, span.seconds);
}

std::string formatTimeStringHMS(int64_t seconds) {
    if (!shown::isShownSpan(seconds)) return std::string(shown::unknown);
    const Span span(seconds);
    return format("%02d时%02d分%02d秒", span.hours, span.minutes, span.seconds);
}

std::string formatTimeStringHMS_colon(int64_t seconds) {
    if (!shown::isShownSpan(seconds)) return std::string(shown::unknown);
    const Span span(seconds);
    // Hours run on past a day: 90,061 seconds give 25:01:01.
    return format("%02d:%02d:%02d", span.hours, span.minutes, span.seconds);
}

std::string daysAgoText(uint32_t time, uint32_t now) {
    // Counts full spans of 24 hours, not calendar days, so 23 hours ago is still 今日. A time after
    // now also counts as today; the comparison keeps the unsigned difference from wrapping.
    const uint32_t days = now > time ? (now - time) / secondsPerDay : 0;
    return days == 0 ? "今日" : format("%d天前", days);
}

std::string convertDeltaTime2Data(int64_t secondsAgo) {
    if (!shown::isShownSpan(secondsAgo)) return std::string(shown::unknown);
    const Span span(secondsAgo);
    // Only the largest unit is told, so 7,199 seconds give 1小时前, and less than a minute is raised
    // to one.
    if (span.days > 0) return format("%d天前", span.days);
    if (span.hours > 0) return format("%d小时前", span.hours);
    return span.minutes > 0 ? format("%d分钟前", span.minutes) : "1分钟前";
}

std::string convertDeltaTime2String(int64_t seconds) {
    if (!shown::isShownSpan(seconds)) return std::string(shown::unknown);
    const Span span(seconds);
    std::string text;
    // Hours and minutes are each left out when 0, the seconds never: 3,605 gives 01小时05秒.
    if (span.hours > 0) text += format("%02d小时", span.hours);
    if (span.minutes > 0) text += format("%02d分钟", span.minutes);
    return text + format("%02d秒", span.seconds);
}

std::string getDataTimeByUnixStamp(uint32_t time) {
    const std::tm local = engine::localTime(time);
    return format("%d-%d-%d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
}

std::vector<int32_t> resolvIntValueFromString(std::string_view text, size_t most) {
    // One closing comma ends the list and adds no field: "3,5," gives 3 and 5.
    if (text.ends_with(',')) text.remove_suffix(1);
    std::vector<int32_t> values;
    for (std::string_view field : splitText(text, ',')) values.push_back(parseValue<int32_t>(field));
    if (values.empty()) values.push_back(0);
    // The minimum makes this only shorten; a plain resize would fill a short list with zeros.
    values.resize(std::min(values.size(), most));
    return values;
}

std::vector<uint16_t> resolvInt16ValueFromString(std::string_view text, size_t most) {
    const std::vector<int32_t> values = resolvIntValueFromString(text, most);
    return {values.begin(), values.end()};
}

std::string convertToRbfString(std::string_view text) {
    return bracesToAngles(text);
}

bool safeContentChect(std::string_view text) {
    while (!text.empty()) {
        char32_t character = 0;
        const size_t length = StringConvert::UTF8_To_UCS4(text, character);
        const auto holds = [&](auto range) { return character >= range.first && character <= range.second; };
        // A length of 0 has to end the loop, as nothing would be removed and the text would never
        // become empty.
        if (length == 0 || !findIf(safeRanges, holds)) return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string cc_unichar_to_utf8(char16_t unit) {
    return StringConvert::ConvertUTF32ToUTF8(unit);
}

std::string ltrim(std::string_view text) {
    // For nothing but white space the search gives npos, which substr would throw on; the minimum
    // turns it into an empty result.
    return std::string(text.substr(std::min(text.find_first_not_of(whiteSpace), text.size())));
}

std::string rtrim(std::string_view text) {
    // Here npos + 1 wraps to 0, which also gives an empty text.
    return std::string(text.substr(0, text.find_last_not_of(whiteSpace) + 1));
}

std::string trim(std::string_view text) {
    return ltrim(rtrim(text));
}

std::string nameWithRank(std::string_view name, int rank) {
    // The number starts again with each shape: rank 13 adds +3, ranks 10 and 20 nothing.
    const int step = rank % ranksPerShape;
    return step == 0 ? std::string(name) : format("%s+%d", name, step);
}

std::string itemNameWithRank(std::string_view name, int rank) {
    // Rank 0 is also a multiple of ten, so the lower bound keeps it plain; 10 gets the mark, and
    // 13 shows +3.
    const bool perfect = rank >= ranksPerShape && rank % ranksPerShape == 0;
    return perfect ? format("[完美]%s", name) : nameWithRank(name, rank);
}

}  // namespace NSGameHelper
