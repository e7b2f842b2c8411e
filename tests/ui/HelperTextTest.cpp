/*
 * Runs the text helpers over tables of raw values and compares each result with the exact text
 * expected. The cases pin the edges: where a figure changes unit, how it is cut, and what stands
 * in for a value out of range. The last two tests take comma lists apart and check which
 * characters a text may hold.
 */
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/core/Clock.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace NSGameHelper;
using testing::ElementsAre;
using HelperTextTest = GameTest;

TEST_F(HelperTextTest, NumbersTimesAndNamesReadAsPlayersExpect) {
    // The date case depends on this zone: 65 seconds after the epoch is 00:01:05 UTC, and eight
    // hours more make it 08:01:05.
    engine::setTimeZone(8 * 3600);
    // Figures are cut, not rounded: 1'009'999 gives 100万 and 1'239'999'999 gives 12.3亿, while
    // 999'999 still prints in full. INT64_MIN has no positive counterpart in 64 bits, so plain
    // negation can't strip its sign. Time spans are cut too, except that 59 seconds count as one
    // minute.
    const std::pair<std::string, std::string> cases[] = {
        {FormatNumber(9'999), "9999"},
        {FormatNumber(12'260), "12260"},
        {FormatNumber(599'610, "x"), "x599610"},
        {FormatNumber(999'999), "999999"},
        {FormatNumber(1'009'999), "100万"},
        {FormatNumber(88'639'999), "8863万"},
        {FormatNumber(99'999'999), "9999万"},
        {FormatNumber(100'000'000, "+"), "+1亿"},
        {FormatNumber(150'000'000), "1.5亿"},
        {FormatNumber(123'999'999), "1.23亿"},
        {FormatNumber(100'999'999), "1亿"},
        {FormatNumber(105'000'000), "1.05亿"},
        {FormatNumber(1'239'999'999), "12.3亿"},
        {FormatNumber(12'399'999'999), "123亿"},
        {FormatNumber(-50'000), "-50000"},
        {FormatNumber(-2'500'000), "-250万"},
        {FormatNumber(INT64_MIN), "-92233720368亿"},
        {formatTimeStringHMS(90'061), "25时01分01秒"},
        {formatTimeStringDHMS(90'061), "1天01时01分01秒"},
        {formatTimeStringDHM(90'061), "1天01时01分"},
        {formatTimeStringHMS_colon(-5), "00:00:00"},
        {convertDeltaTime2Data(59), "1分钟前"},
        {convertDeltaTime2Data(3'599), "59分钟前"},
        {convertDeltaTime2Data(86'399), "23小时前"},
        {convertDeltaTime2Data(86'400), "1天前"},
        {convertDeltaTime2String(3'600), "01小时00秒"},
        {convertDeltaTime2String(61), "01分钟01秒"},
        {getDataTimeByUnixStamp(65), "1970-1-1 08:01:05"},
        {trim(" \t云 雀\n"), "云 雀"},
        {trim("  "), ""},
        {nameWithRank("羊", 10), "羊"},
        {itemNameWithRank("剑", 0), "剑"},
        {itemNameWithRank("剑", 12), "剑+2"},
        {itemNameWithRank("剑", 20), "[完美]剑"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// Only a garbled reply brings them; no screen shows them as they came.
TEST_F(HelperTextTest, AFigureOutOfItsKindsRangeIsClampedOrReadsADash) {
    // The kind decides what a bad value becomes: a negative count, amount or number of days reads
    // 0, a negative price or level a dash. 65'535 and 4'294'967'295 are -1 in unsigned 16 and 32
    // bits, hence the dashes for level and ranking; as a count the latter is a plausible 42.9亿.
    const std::pair<std::string, std::string> cases[] = {
        {shown::count(-2), "0"},
        {shown::count(INT64_MIN), "0"},
        {shown::count(4'294'967'295u), "42.9亿"},
        {shown::count(UINT64_MAX), "—"},
        {shown::count(999'999'999'999), "9999亿"},
        {shown::countOf(-65'490, 45), "0/45"},
        {shown::price(-1), "—"},
        {shown::price(30), "30"},
        {shown::level(65'535), "—"},
        {shown::level(-1), "—"},
        {shown::level(80), "80"},
        {shown::ranking(4'294'967'295), "—"},
        {shown::ranking(0), "—"},
        {shown::ranking(18), "18"},
        {shown::amount(-1), "0"},
        {shown::amount(88'639'999), "8863万"},
        {shown::amount(INT64_MAX), "—"},
        {shown::amountPrice(-1), "—"},
        {shown::amountPrice(52'000), "52000"},
        {shown::days(2'147'483'647), "—"},
        {shown::days(-3), "0"},
        {formatTimeStringDHMS(INT32_MAX), "—"},
        {formatTimeStringHMS(INT64_MAX), "—"},
        {convertDeltaTime2Data(INT64_MAX), "—"},
        {formatTimeStringDHMS(shown::longestSpan), "9999天00时00分00秒"},
    };
    for (const auto& [shownText, expected] : cases) EXPECT_EQ(shownText, expected);
    EXPECT_TRUE(shown::isShownShare(50, 100));
    EXPECT_TRUE(shown::isShownShare(0, 0));
    EXPECT_FALSE(shown::isShownShare(101, 100));
    // The part does not exceed the whole here, yet it is refused: the size of the figures counts
    // too.
    EXPECT_FALSE(shown::isShownShare(UINT64_MAX, UINT64_MAX));
}

TEST_F(HelperTextTest, CommaLists) {
    EXPECT_THAT(resolvIntValueFromString("1,2,3", 2), ElementsAre(1, 2));
    // A field that is empty or no number reads as 0, but the trailing comma adds none. An empty
    // string still gives one 0.
    EXPECT_THAT(resolvIntValueFromString(" 4,x,,-5,"), ElementsAre(4, 0, 0, -5));
    EXPECT_THAT(resolvIntValueFromString(""), ElementsAre(0));
    // 65537 is 65536 + 1, so 16 bits keep 1.
    EXPECT_THAT(resolvInt16ValueFromString("65537"), ElementsAre(1));
}

TEST_F(HelperTextTest, OnlyLatinAndChineseAreSafe) {
    for (const char* text : {"", "é", "云雀，★。"}) EXPECT_TRUE(safeContentChect(text)) << text;
    // One Cyrillic letter spoils the whole text, as do a four-byte character and a three-byte
    // sequence cut short after two.
    for (const char* text : {"aЀ", "🐏", "\xE4\xBA"}) EXPECT_FALSE(safeContentChect(text)) << text;
}

}  // namespace
