/*
 * Each function checks a figure against its kind's range before writing it, and the price variants
 * deal with negatives before handing over to the count variants.
 */
#include "Game/ui/data/ShownFigures.h"

#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ServerZone.h"

namespace shown {
namespace {

/// Past nine digits a figure is no longer read at a glance.
constexpr int64_t mostInFull = 999'999'999;

std::string inRange(int64_t value, int64_t lowest, int64_t highest) {
    return value >= lowest && value <= highest ? std::to_string(value) : std::string(unknown);
}

}  // namespace

std::string count(int64_t value) {
    if (value < 0) return "0";
    if (value > highestCount) return std::string(unknown);
    // 999999999 is written whole, while 1234567890 becomes 12.3亿.
    return value > mostInFull ? NSGameHelper::FormatNumber(value) : std::to_string(value);
}

std::string price(int64_t value) {
    // Tested first because count would turn a negative price into "0", which reads as free.
    return value < 0 ? std::string(unknown) : count(value);
}

std::string level(int64_t value) {
    return inRange(value, 0, highestLevel);
}

std::string ranking(int64_t value) {
    return inRange(value, 1, lowestRanking);
}

std::string days(int64_t value) {
    return value < 0 ? "0" : inRange(value, 0, longestSpan / secondsPerDay);
}

std::string countOf(int64_t part, int64_t whole) {
    // Each side is judged alone: -1 of 5 gives "0/5".
    return count(part) + "/" + count(whole);
}

std::string amount(int64_t value) {
    if (value < 0) return "0";
    // Unlike count, this shortens from seven digits on: 1230000 reads 123万.
    return value > highestCount ? std::string(unknown) : NSGameHelper::FormatNumber(value);
}

std::string amountPrice(int64_t value) {
    return value < 0 ? std::string(unknown) : amount(value);
}

}  // namespace shown
