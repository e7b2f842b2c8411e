/*
 * Exercises the text helpers: printf-like formatting, the language file, word masking, UTF-8
 * cutting and conversion, MD5 and the log files. Much of it concerns input that does not fit, such
 * as wrong patterns, broken UTF-8 or absent files, where a defined result is expected. Lengths are
 * mostly counted in bytes, and a cut must still fall between characters.
 */
#include "Common/log/LogSystem.h"
#include "Common/text/Md5.h"
#include "Common/text/ResultText.h"
#include "Common/text/StringConvert.h"
#include "Common/text/Strings.h"
#include "Common/text/Zan_DirtyWordsCheck.h"
#include "Common/text/Zan_TextMgr.h"
#include "tests/support/game/GameTest.h"

namespace {

using TextTest = GameTest;

TEST(Format, PrintsAsPrintfDoesWhenThePatternFits) {
    // Strings are passed as objects, and a uint8_t prints as the number 65, not as the letter A.
    EXPECT_EQ(format("%s:%d级 %llu%%", std::string("岩角羊"), uint8_t{65}, UINT64_MAX),
              "岩角羊:65级 18446744073709551615%");
    EXPECT_EQ(format("%02d:%-3d|%+d|%.2f|%5s|%x|%c", 5, 7, 1, 2.345f, "ab", 255, 'k'),
              "05:7  |+1|2.35|   ab|ff|k");
}

TEST(Format, AWrongPatternGivesReadableText) {
    // The argument's own type decides where it disagrees with the pattern: the text is printed for
    // %d, 1.5 keeps its fraction, and -4 keeps its sign under %u.
    EXPECT_EQ(format("%s %d %d %.1f %u", 12, "十二", 1.5, 3, -4), "12 十二 1.5 3.0 -4");
    EXPECT_EQ(format("%d and %s", 1), "1 and ");
    EXPECT_EQ(format("none", 1), "none");
    // What is not a supported directive is copied as it stands and uses up no argument, so the 9
    // goes to the %d near the end.
    EXPECT_EQ(format("%n %*d 50% off 提升5%，%d%", 9), "%n %*d 50% off 提升5%，9%");
    EXPECT_EQ(format("%s", "%s%n"), "%s%n");
    // Four bytes would end inside the second character, so only the three bytes of the first are
    // kept.
    EXPECT_EQ(format("%.4s", "精灵"), "精");
    EXPECT_LT(format("%99999999999d%.99999999999f", 1, 1e308).size(), 1000u);
}

TEST_F(TextTest, TheTextFileHasOneEntryALine) {
    // The first equals sign divides a line, a written \n becomes a line break, and a carriage
    // return at the end is dropped. A line without an equals sign is skipped, a repeated key takes
    // the later text, and blanks around a key belong to it.
    writeFile("language/language_xx.ini", "1=old\nno entry\n2=a=b\\nc\r\n\n1=new\n 3 =blank\n4=abc");
    Zan_TextMgr::getInstance()->loadText("xx");
    EXPECT_EQ(getText("1"), "new");
    EXPECT_EQ(getText("2"), "a=b\nc");
    EXPECT_EQ(getText(" 3 "), "blank");
    EXPECT_EQ(getText("4"), "abc");

    // The entry for other results comes first and is still used only when no number matches. The
    // empty text of 3 counts as a match.
    constexpr ResultText results[] = {{otherResult, "other"}, {2, TextId{"4"}}, {3, ""}};
    EXPECT_EQ(resultText(results, 2), "abc");
    EXPECT_EQ(resultText(results, 3), "");
    EXPECT_EQ(resultText(results, 9), "other");

    expectError("language_none.ini");
    expectError("find 4");
    Zan_TextMgr::getInstance()->loadText("none");
    // A load that fails also drops the texts of the language loaded before.
    EXPECT_EQ(getText("4"), "");
}

TEST_F(TextTest, ForbiddenWordsAreMaskedByteForByte) {
    writeTable("xml/dirtywords.xml",
               R"(<any><dirtyword word="ab"/><dirtyword word="zz"/><dirtyword word="坏话"/>
        <dirtyword word=""/><dirtyword id="1" word="late"/><other word="other"/></any>)");
    // One star replaces one byte, so the two characters of 坏话 give six. Matching runs from the
    // left without overlap, which leaves the last z of "zzz", and it respects case.
    const std::pair<std::string, std::string> cases[] = {
        {"xabyab", "x**y**"}, {"zzz", "**z"}, {"说坏话", "说******"}, {"AB late other", "AB late other"}};
    // The text is copied out of the table because replaceDirtys changes it in place.
    for (auto [text, masked] : cases) {
        EXPECT_EQ(Zan_DirtyWordsCheck::getInstance()->checkDatabuf(text), text != masked) << text;
        Zan_DirtyWordsCheck::getInstance()->replaceDirtys(text);
        EXPECT_EQ(text, masked);
    }
}

TEST(Strings, NeverSplitACharacter) {
    // The characters take 1, 3 and 4 bytes, 8 in all. A limit of 7 falls inside the last one and
    // therefore goes back to 4.
    const std::string text = "a精🐦";
    EXPECT_EQ(characterCount(text), 3u);
    EXPECT_EQ(firstCharacters(text, 2), "a精");
    EXPECT_EQ(firstCharacters(text, 9), text);
    EXPECT_EQ(cutToBytes(text, 7), "a精");
    EXPECT_EQ(cutToBytes(text, 8), text);
    EXPECT_EQ(cutToBytes("\x80\x80\x80", 2), "");
    EXPECT_EQ(stripInputSpaces("ni\u2006hao \u2006"), "nihao ");

    std::string doubled = "aba";
    // The inserted text is not searched again; otherwise "a" to "aa" would never come to an end.
    EXPECT_EQ(replace_all_distinct(doubled, "a", "aa"), "aabaa");
}

TEST(StringConvert, LeavesOutWhatIsNoCharacter) {
    EXPECT_EQ(StringConvert::s2ws("aé精🐦"), U"aé精🐦");
    EXPECT_EQ(StringConvert::ws2s(U"aé精🐦"), "aé精🐦");
    // A stray continuation byte and two unfinished sequences are dropped, while the letters next
    // to them are kept.
    EXPECT_EQ(StringConvert::s2ws("\x80x\xE7y\xE7\xB2"), U"xy");
    EXPECT_EQ(StringConvert::ConvertUTF32ToUTF8(0x200000), "");
}

TEST_F(TextTest, Md5OfBytesAndFiles) {
    EXPECT_EQ(GetMD5Code("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string content(5000, 'x');
    // The size is added to, not set: 1 + 5000 = 5001. The two failing calls leave it alone.
    uint64_t size = 1;
    const std::string path = writeFile("file", content);
    EXPECT_EQ(GetFileMD5Code(path, size), GetMD5Code(content));
    EXPECT_EQ(GetFileMD5Code(path + ".none", size), std::nullopt);
    EXPECT_EQ(GetFileMD5Code(std::filesystem::path(path).parent_path(), size), std::nullopt);
    EXPECT_EQ(size, 5001u);
}

TEST_F(TextTest, LogEntriesGoToTheirOwnFileAndToAll) {
    // This old content must not turn up in the query at the end, which gives an empty text and an
    // error.
    writeFile("zan_log_Warning.log", "an earlier run");
    const LogSystem logs;
    logs.log(kmLogType::Error, "x=%d", 5);
    logs.log(kmLogType::All, "%s", std::string(20000, 'y'));

    const std::string rule = "----------------------------\n";
    const std::string header = rule + "[2024-06-12 12:00:00 Wednesday] \n";
    const std::string error = header + "#Error#: x=5\n" + rule;
    // An entry logged under All is written as a plain Log entry, and its 20000 characters are cut
    // to 16383.
    const std::string plain = header + "#Log#: " + std::string(16383, 'y') + "\n" + rule;
    EXPECT_EQ(logs.queryLog(kmLogType::Error), error);
    EXPECT_EQ(logs.queryLog(kmLogType::Log), plain);
    EXPECT_EQ(logs.queryLog(kmLogType::All), error + plain);
    expectError("LogSystem");
    EXPECT_EQ(logs.queryLog(kmLogType::Warning), "");
}

}  // namespace
