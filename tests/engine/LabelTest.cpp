#include "engine/nodes/Label.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/Font.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using LabelTest = EngineTest;

TEST_F(LabelTest, LinesBreakBetweenWordsAndCjkCharactersButNotInACountedNameOrACommonWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四|五六|"},
        {"一二三四。五", "一二三|四。五|"},
        {"一二三（四）", "一二三|（四）|"},
        {"一二三2048", "一二三|2048|"},
        {"one two   three", "one two|three|"},
        {"000000000", "0000000|00|"},
        {"一\r\n\n二\n", "一||二||"},
        // A name and its count stay together; a star that counts nothing joins nothing.
        {"五六 一二*22", "五六|一二*22|"},
        {"三 获一*5 获二*6", "三|获一*5|获二*6|"},
        {"一 二 * 5万", "一|二 * 5万|"},
        {"一二三*四五", "一二三*|四五|"},
        // A last character before its closing marks takes the one before it along, where that can go.
        {"一二三四五。", "一二三|四五。|"},
        {"一二三四五！”", "一二三|四五！”|"},
        {"一二三五。", "一二三|五。|"},
        // So does a word of two that a closing mark would part; a figure keeps its measure word and its 第.
        {"一二三段位。", "一二三|段位。|"},
        {"一二三2颗星", "一二三|2颗星|"},
        {"一二三第5名", "一二三|第5名|"},
        // A common word of two goes down whole, wherever it stands in the line.
        {"报名后只有使用", "报名后|只有使用|"},
        {"一二三星数多", "一二三|星数多|"},
        {"一二三购买次数", "一二三|购买次数|"},
        {"一二三四只有", "一二三四|只有|"},
        {"只有只有只有", "只有只有|只有|"},
        {"系统为你们匹配", "系统为|你们匹配|"},
    };
    for (const auto& [text, expected] : cases) {
        std::string lines;
        for (const TextLine& line : breakLines(text, 20, 80)) lines += encodeUtf8(line.characters) + "|";
        EXPECT_EQ(lines, expected);
    }
    EXPECT_EQ(breakLines("一二", 20, 1).size(), 2u);
}

TEST_F(LabelTest, ANameKeptWholeGoesDownWholeUnlessItFillsALine) {
    keepWhole({"三四五", "六七八九十一"});
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五", "一二|三四五|"},
        {"一二四三四五", "一二四|三四五|"},
        {"六七八九十一", "六七八九|十一|"},
    };
    for (const auto& [text, expected] : cases) {
        std::string lines;
        for (const TextLine& line : breakLines(text, 20, 80)) lines += encodeUtf8(line.characters) + "|";
        EXPECT_EQ(lines, expected);
    }
    keepWhole({});
    EXPECT_EQ(encodeUtf8(breakLines("一二三四五六", 20, 80)[0].characters), "一二三四");
}

TEST_F(LabelTest, SizeIsKnownAtOnce) {
    const Ref<Label> label = make<Label>("", 20);
    EXPECT_EQ(label->getContentSize(), Size());
    label->setText("一二三四五");
    EXPECT_EQ(label->getContentSize(), (Size{100, 24}));
    label->setDimensions({50, 0});
    EXPECT_EQ(label->getContentSize(), (Size{50, 72}));
    label->setDimensions({50, 30});
    EXPECT_EQ(label->getContentSize(), (Size{50, 30}));
}

TEST_F(LabelTest, ShrinksToItsMaximumWidthAndGrowsBack) {
    const Ref<Label> label = make<Label>("一二三四五", 20);
    label->setMaxWidth(52);
    EXPECT_EQ(label->getContentSize(), (Size{50, 12}));
    label->setText("一二");
    EXPECT_EQ(label->getContentSize(), (Size{40, 24}));
}

// A text a little too wide is set a little smaller on its line; one much too wide takes a second line at its
// own size, and only one that passes two lines is set smaller, in two.
TEST_F(LabelTest, TakesItsLinesBeforeItShrinksMuch) {
    const Ref<Label> label = make<Label>("", 20);
    label->setMaxLines(2);
    const std::tuple<const char*, float, Size> cases[] = {
        {"一二三", 60, {60, 24}},
        {"一二三四", 70, {68, 20}},
        {"一二三四五", 60, {60, 48}},
        {"一二三四五六七八", 60, {60, 36}},
    };
    for (const auto& [text, width, size] : cases) {
        label->setMaxWidth(width);
        label->setText(text);
        EXPECT_EQ(label->getContentSize(), size) << text;
    }
    label->setMaxLines(1);
    EXPECT_EQ(label->getContentSize(), (Size{56, 8})) << "one line again";
}

// A long text is walked only as far as its room goes, and the lines it shows are those of the whole walk.
TEST_F(LabelTest, ALongTextIsWalkedOnlyAsFarAsItsRoomGoes) {
    const auto lines = [](std::string_view text, size_t mostLines) {
        std::string joined;
        for (const TextLine& line : breakLines(text, 20, 80, mostLines))
            joined += encodeUtf8(line.characters) + "|";
        return joined;
    };
    for (const char* text : {"一二三四五。", "一二三四五六七八九十。", "一二三四\n五六七八九十",
                             "只有只有只有", "一 二 * 5万三四五"}) {
        const std::string whole = lines(text, SIZE_MAX);
        for (size_t most : {0, 1, 2, 3}) {
            size_t end = 0;
            for (size_t line = 0; line < most && end != std::string::npos; ++line)
                end = whole.find('|', end + 1);
            EXPECT_EQ(lines(text, most),
                      most == 0 ? "" : whole.substr(0, end == std::string::npos ? end : end + 1))
                << text << " in " << most;
        }
    }

    const std::string name(65'536, 'w');
    const Ref<Label> label = make<Label>(name, 20);
    const Size whole = label->getContentSize();
    uint64_t taken = font().advancesTaken();
    // It shrinks to the smallest size and still passes the width: each size tried stops at the width, and
    // only the lines at the size chosen are measured whole.
    label->setMaxWidth(200);
    EXPECT_LT(font().advancesTaken() - taken, name.size() + 1'000);
    EXPECT_EQ(label->getContentSize(), measureText(name, 1));
    label->setMaxWidth(0);
    EXPECT_EQ(label->getContentSize(), whole);

    taken = font().advancesTaken();
    label->setDimensions({200, 48});
    EXPECT_LT(font().advancesTaken() - taken, 1'000u);
    EXPECT_EQ(label->getContentSize(), (Size{200, 48}));
}

TEST_F(LabelTest, TakesAnyBytesAndAnySize) {
    EXPECT_EQ(decodeUtf8("a\xff"
                         "b\xed\xa0\x80"
                         "c\xe4\xb8"),
              U"a\uFFFDb\uFFFDc\uFFFD");
    std::string bytes = "😀";
    for (int i = 0; i < 512; ++i) bytes += char(i * 37);
    setScreen({64, 64});
    for (float size : {-1.f, 0.f, 20.f, 1e9f, NAN}) {
        Label* label = show(make<Label>(bytes, size));
        label->setOutline(colors::black);
        label->setBold(true);
        EXPECT_EQ(label->getText(), bytes);
        EXPECT_GT(label->getContentSize().height, 0);
    }
    screenshot();
}

// What a long text laid out a character at a time measures of each, as its one-character text measures.
TEST_F(LabelTest, ACharacterMeasuresAsItsOwnText) {
    for (const char32_t character : {U'a', U'W', U' ', U'\t', U'\n', U'\r', U'\x01', U'\x7f', U'\u4e2d',
                                     U'\uFFFD', U'\U0001F600', U'\uFDD0'}) {
        for (const float size : {-1.f, 0.f, 13.f, 20.f, 1e9f}) {
            EXPECT_EQ(measureCharacter(character, size), measureText(encodeUtf8({&character, 1}), size))
                << static_cast<uint32_t>(character) << " at " << size;
        }
    }
}

/// Counts what goes up to the device.
class CountingBackend final : public RenderBackend {
public:
    int uploads = 0;

    TextureId createTexture(const Image&) override { return ++uploads; }
    void updateTexture(TextureId, const Image&, int, int) override { ++uploads; }
    void deleteTexture(TextureId) override {}
    void beginPass(const Pass&) override {}
    void clear(Rect) override {}
    void draw(const Batch&) override {}
    void endPass() override {}
    TextureId keepTarget() override { return 0; }
    Image readPixels() override { return {}; }
    Image readArea(Rect) override { return {}; }
};

// As a fight's loading prepares its hidden texts: the frame that first shows one sends no glyph up.
TEST_F(LabelTest, APreparedLabelBringsNoGlyphToTheFrameThatShowsIt) {
    const auto backend = std::make_shared<CountingBackend>();
    renderer().setBackend(backend);
    Label* label = show(make<Label>("备好的字", 20));
    label->setVisible(false);
    preparePictures(*runningScene());
    runFrame();
    const int uploads = backend->uploads;
    ASSERT_GT(uploads, 0);
    label->setVisible(true);
    runFrame();
    EXPECT_EQ(backend->uploads, uploads);
}

}  // namespace
}  // namespace engine
