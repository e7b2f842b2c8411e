/*
 * Builds small packages from sources written by each test and checks the files that come out. The
 * fixture keeps assets and package side by side in a temporary directory; a test writes sources,
 * calls build and reads the result as text or as pixels. Tests that build twice depend on the
 * package staying in place between the builds. Expressions, byte scrambling and sound synthesis
 * are called directly, without a package.
 */
#include "tools/packager/Packager.h"

#include <gmock/gmock.h>
#include <png.h>
#include <unistd.h>

#include "tools/packager/Expression.h"
#include "tools/packager/Sounds.h"
#include "tools/packager/Tables.h"

namespace packager {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PackagerTest : public testing::Test {
protected:
    ~PackagerTest() override { fs::remove_all(root_); }

    void source(const std::string& name, const std::string& text) {
        writeFile(settings_.assets / name, text);
    }
    // The count is of outputs made by this build, so 0 means that everything was up to date.
    size_t build() { return buildPackage(settings_); }
    bool has(const std::string& name) const { return fs::exists(settings_.package / name); }
    std::string packaged(const std::string& name) const { return readFile(settings_.package / name); }

    // As 0xRRGGBBAA.
    uint32_t pixel(const std::string& name, int x, int y) const {
        // The format names the byte order in memory: A, B, G, R read as a little-endian integer
        // gives 0xRRGGBBAA.
        png_image image{.version = PNG_IMAGE_VERSION};
        EXPECT_TRUE(png_image_begin_read_from_file(&image, (settings_.package / name).c_str()));
        image.format = PNG_FORMAT_ABGR;
        std::vector<uint32_t> pixels(image.width * image.height);
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
        return pixels.at(y * image.width + x);
    }

    // The process id keeps test processes that run side by side out of each other's files. It has
    // to stand before settings_, whose paths are built from it.
    const fs::path root_ = fs::temp_directory_path() / ("packager-test-" + std::to_string(getpid()));
    Settings settings_{root_ / "assets", root_ / "package", LARKVANE_TEXT_FONT, LARKVANE_EMOJI_FONT};
};

TEST(TableScrambling, MasksThenSwapsHalvesAndIsUndone) {
    // 0x3D masked with 0x5A is 0x67, and its halves swapped give 0x76. Swapping first would give
    // 0x89.
    EXPECT_EQ(scrambleByte(0x3D, 0x5A), 0x76);
    for (int byte = 0; byte < 256; ++byte) EXPECT_EQ(unscrambleByte(scrambleByte(byte, 0xC1), 0xC1), byte);
}

TEST(Expression, FollowsTheRulesOfC) {
    const Variables variables{{"n", "7"}, {"zero", "0"}};
    // Division cuts toward zero, so 10 / 4 is 2 and -8 % 3 is -2. The rows that divide by zero
    // pass only because the branch not taken, or the right side of a decided ||, is not evaluated.
    const std::pair<const char*, int64_t> cases[] = {
        {"1 + n * 2 - 10 / 4", 13}, {"10 - 3 - 2", 5},
        {"-(n + 1) % 3", -2},       {"pow(10, 12) + n", 1'000'000'000'007},
        {"min(9, n, 8)", 7},        {"n <= 7 && n != 3", 1},
        {"zero ? 1 / zero : 4", 4}, {"n > 9 ? 1 : n > 5 ? 2 : 3", 2},
        {"!zero || n / zero", 1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(evaluate(text, variables, {}), value) << text;
    // In turn: division by zero, a result one past the largest int64_t, an unknown variable, three
    // broken forms, an unknown function and an empty text.
    for (const char* text : {"n / zero", "pow(2, 63)", "m", "1 +", "(1", "1 2", "root(4, 2)", ""}) {
        EXPECT_THROW(evaluate(text, variables, {}), SourceError) << text;
    }
}

TEST_F(PackagerTest, JoinsGeneratesAndScramblesTables) {
    // Part 2 is written before part 1, yet has to come second in the joined table: the parts go by
    // name. The inner loop counts 4, 1, which gives x8 and x2 before y8. A doubled brace stands
    // for one, so the text becomes {4}, while {kept}, outside a loop, stays as it is.
    source("xml/a.b.xml.d/2.xml", R"(<t><for var="k" in="x,y"><for var="n" from="4" to="1" step="-3">)"
                                  R"(<r z="{k}{n*2}" a="&lt;&amp;">{{{n}}</r></for></for></t>)");
    source("xml/a.b.xml.d/1.xml", R"(<t v="1"><!-- gone --><first text="{kept}"/></t>)");
    source("xml/open.xml", "<open/>");
    source("plain-tables.txt", "xml/open.xml");
    settings_.mask = 0x21;
    build();
    EXPECT_THAT(unscramble(packaged("xml/a.b.xb"), 0x21),
                HasSubstr(R"(<t v="1"><first text="{kept}"/><r z="x8" a="&lt;&amp;">{4}</r>)"
                          R"(<r z="x2" a="&lt;&amp;">{1}</r><r z="y8")"));
    EXPECT_THAT(packaged("xml/open.xml"), HasSubstr("<open>"));
    EXPECT_FALSE(has("xml/a.b.xml") || has("xml/open.xb"));
}

TEST_F(PackagerTest, JoinsTextsAndFlattensLayouts) {
    // The carriage return goes but the blank before it stays, and only the first equals sign
    // divides key from text. Key 2 may stand in both files because its text is the same.
    source("language/a.ini", "# note\n1=one \r\n2=a=b");
    source("language/b.ini", "2=a=b\n3=三");
    source("ccbfiles/ui/x.ccbi", "<node/>");
    source("files/deep/raw.txt", "raw");
    build();
    EXPECT_EQ(packaged("language/language_zh.ini"), "1=one \n2=a=b\n3=三\n");
    EXPECT_EQ(packaged("ccbfiles/x.ccbi"), "<node/>");
    EXPECT_EQ(packaged("deep/raw.txt"), "raw");
}

TEST_F(PackagerTest, RemakesOnlyWhatChangedAndRemovesWhatIsGone) {
    // Only a.png uses the tone, which the other list defines. A change of it must therefore reach
    // across files to a.png and the sheet's picture, and leave b.png and the loose c.png alone.
    source("art/a.art", "sheet s.plist\na.png 4x4 = box fill=tone\nb.png 4x4 = box\nfiles\nc.png 4x4 = box");
    source("art/b.art", "colour tone = #ff0000");
    source("ccbfiles/x.ccbi", "<node/>");
    build();
    EXPECT_EQ(build(), 0u);

    source("art/b.art", "colour tone = #00ff00");
    fs::remove(settings_.assets / "ccbfiles/x.ccbi");
    EXPECT_EQ(build(), 2u) << "one frame and its sheet's picture";
    EXPECT_EQ(pixel("s.png", 3, 3), 0x00FF00FFu);
    EXPECT_FALSE(has("ccbfiles/x.ccbi"));

    // The sources are unchanged here; the missing output alone is enough to have it made again.
    fs::remove(settings_.package / "c.png");
    EXPECT_EQ(build(), 1u);
}

TEST_F(PackagerTest, AFailedFileFailsAgainUntilMended) {
    source("xml/t.xml", "<t/>");
    build();
    source("xml/t.xml", "<t>");
    EXPECT_ANY_THROW(build());
    // The source is the same as in the build before. Had the failed build recorded it as done,
    // this one would skip it and pass.
    EXPECT_ANY_THROW(build());
    source("xml/t.xml", "<mended/>");
    EXPECT_EQ(build(), 1u);
}

TEST_F(PackagerTest, ListsShareASheetWhoseFramesHaveExtrudedEdges) {
    source("art/a.art", "sheet s.plist\nred.png 8x4 insets=1,2 = box fill=#ff0000");
    source("art/b.art", "sheet s.plist\nblue.png 6x6 = box fill=#0000ff/50");
    build();
    EXPECT_THAT(packaged("sheets.xml"), HasSubstr(R"(<sheet file="s.plist"/>)"));
    EXPECT_THAT(packaged("s.plist"),
                AllOf(HasSubstr(R"(picture="s.png")"), HasSubstr(R"("blue.png" rect="2,2,6,6"/>)"),
                      HasSubstr(R"("red.png" rect="12,2,8,4" insets="1,2,1,2"/>)")));
    // Blue fills columns 2 to 7 and its edge is repeated through 8 and 9; red's begins at 10, two
    // before its frame at 12. Row 0 is likewise above both frames. An opacity of 50 percent gives
    // an alpha of 0x80.
    EXPECT_EQ(pixel("s.png", 9, 0), 0x0000FF80u);
    EXPECT_EQ(pixel("s.png", 10, 0), 0xFF0000FFu);
}

TEST_F(PackagerTest, RecipesScaleAndSeriesRepeat) {
    // The two brace lists advance together: p09 goes with red and p10 with green, and the leading
    // zero is kept. The small picture passes no colour and so takes the recipe's white.
    source("art/a.art",
           "recipe corner(colour=#ffffff) 10x10 = box size=4 at=2,2 fill=$colour\n"
           "series pair(id, colour)\n  $id_small.jpg = corner\n  $id_large.jpg 20x20 = corner($colour)\nend\n"
           "pair(p{09..10}, {#ff0000,#00ff00})\n"
           "hollow.png 20x20 = box inset=4 fill=#000000/0\n  | box inset=4 fill=#000000/0 outline=#0000ff,2\n"
           "emoji.png 32x32 = emoji(🟥)\n");
    build();
    // The box covers 2 to 5 in the small picture, so 6 is clear. At 20x20 all doubles and it
    // covers 4 to 11, so 6 is filled. The pictures are read as PNG whatever their extension.
    EXPECT_EQ(pixel("p09_small.jpg", 3, 3), 0xFFFFFFFFu);
    EXPECT_EQ(pixel("p09_small.jpg", 6, 6), 0u);
    EXPECT_EQ(pixel("p10_large.jpg", 6, 6), 0x00FF00FFu);
    // The inset box begins at 4 and its outline of 2 lies outside it, on 2 and 3.
    EXPECT_EQ(pixel("hollow.png", 3, 10), 0x0000FFFFu);
    EXPECT_EQ(pixel("hollow.png", 10, 10), 0u);
    const uint32_t red = pixel("emoji.png", 16, 16);
    // Compares the red channel with the blue one, since the exact shade is the font's. A white or
    // grey glyph would have them equal and fail.
    EXPECT_GT(red >> 24, 2 * (red >> 8 & 0xFF));
}

TEST_F(PackagerTest, ErrorsNameTheFileAndLine) {
    struct Case {
        std::string file, text, error;
    };
    const Case cases[] = {
        {"xml/t.xml", "<t>\n<a></t>", "t.xml:2:"},
        {"xml/t.xml", "<t><for var='n' in='1'>\n<a b='{m}'/></for></t>", "t.xml:2: \"m\""},
        {"xml/t.xml", "<t><for var='n' from='1' to='2' step='0'/></t>", "t.xml:1: <for> does not end"},
        {"language/a.ini", "1=a\n1=b", "a.ini:2: 1 has another text"},
        {"ccbfiles/other/taken.ccbi", "", "is already made by"},
        {"art/a.art", "a.png 4x4 = box\nsheet s.plist\na.png 4x4 = box", "a.art:3: a.png is already defined"},
        {"art/a.art", "\na.png 4x4 = blob", "a.art:2: \"blob\""},
        {"art/a.art", "a.png 4x4 = box fil=#ffffff", "a.art:1: \"fil\""},
        {"art/a.art", "a.png 4x4 = box fill=mauve", "a.art:1: unknown colour"},
        {"art/a.art", "a.png = box", "a.art:1: a.png needs a size"},
        {"art/a.art", "a.png 4x4 = emoji(字)", "a.art:1: the emoji font lacks"},
        {"art/a.art", "recipe r = r\na.png 4x4 = r", "a.art:2: a recipe uses itself"},
        {"art/a.art", "../a.png 4x4 = box", "a.art:1: \"../a.png\" is not a plain path"},
        {"sounds/a.sounds", "a.wav = sine H4", "a.sounds:1: \"H4\""}};
    // Stays for all the cases: layouts lose their directories, so other/taken.ccbi wants the same
    // place in the package.
    source("ccbfiles/taken.ccbi", "");
    for (const Case& given : cases) {
        source(given.file, given.text);
        EXPECT_THAT([&] { build(); }, ThrowsMessage<std::runtime_error>(HasSubstr(given.error)))
            << given.text;
        // Otherwise this broken file would still be there to fail the next case, perhaps with its
        // own error first.
        fs::remove(settings_.assets / given.file);
    }
}

TEST(Sounds, ANoteHasItsPitchAndLength) {
    constexpr size_t headerSize = 44;
    const std::string wav = synthesise("sine beat=0.5 decay=0 A4*2", {});
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    // Two beats of half a second at 22050 samples a second, two bytes each.
    ASSERT_EQ(wav.size(), headerSize + 2 * 22050);
    int periods = 0;
    // Starts at the high byte of the second sample, which holds the sign, and compares it with the
    // one before. A sine falls through zero once a period, so one second of A4 counts 440, give or
    // take one at the ends.
    for (size_t high = headerSize + 3; high < wav.size(); high += 2) {
        periods += int8_t(wav[high - 2]) >= 0 && int8_t(wav[high]) < 0;
    }
    EXPECT_NEAR(periods, 440, 1);
}

}  // namespace
}  // namespace packager
