/*
 * Parses markup strings and checks the rows, elements and styles that come out, then shows boxes
 * to check their placement, scrolling, clipping and drawing. The parser tests go through parse(),
 * which puts a row width in front of the text, or compare the one-line form that outline() makes
 * of the rows. The expected numbers rest on simple arithmetic: a Chinese character is as wide as
 * its font size, so at size 30 six of them (180) fit a width of 200, and a font size of 20 gives a
 * height of 24.
 */
#include <random>

#include "Common/text/Format.h"
#include "Game/ui/data/Markup.h"
#include "Game/ui/view/RichBox.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/render/TextLayout.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using engine::TextAlign, engine::VerticalAlign;

class RichTextTest : public engine::EngineTest {
protected:
    const std::vector<srbRowElement>& parse(std::string_view text, int width = 200) {
        parser_.parseRbf(fmt::format("$LockWidth$={}^$Text$={}", width, text));
        return parser_.getRowElement();
    }

    /// Elements in brackets, rows joined by "|".
    std::string outline(std::string_view text, int width = 200) {
        std::string result;
        for (const srbRowElement& row : parse(text, width)) {
            for (const sRbText& element : row.elements) result += "[" + element.content + "]";
            result += "|";
        }
        // Drops the last bar. With no rows the length minus one wraps round to the largest size_t,
        // and substr() of the empty string is still empty.
        return result.substr(0, result.size() - 1);
    }

    /// Ten rows of 24 in a box of 100.
    RichBox* showScrollingBox() {
        RichBox* box = show(RichBox::create());
        box->setText("<prop -20>0/n1/n2/n3/n4/n5/n6/n7/n8/n9", {200, 100}, true);
        return box;
    }

    RbfParser parser_;
};

TEST_F(RichTextTest, SettingsAreReadAndStartOverWithEachMarkup) {
    // Bad values do not stop the parse: 40px counts as 40, x as 0, and junk without an equals sign
    // is passed over. The first equals sign parts name from value, so the text keeps its own.
    parser_.parseRbf("$LockHeight$=40px^$IsLockHeight$=no^junk^$RowSpace$=x^$FontName$=Kai^$Text$=a=b");
    const RbfContent& settings = parser_.getRbfContent();
    EXPECT_EQ(settings.lockHeight, 40);
    EXPECT_FALSE(settings.isLockHeight);
    EXPECT_EQ(settings.rowSpace, 0);
    EXPECT_EQ(settings.text, "a=b");
    EXPECT_EQ(parser_.getRowElement().at(0).elements.at(0).fontName, "Kai");

    // settings refers to the parser's own content, so it now shows the new parse: 100 is the
    // default, not the 40 from before.
    parser_.parseRbf("");
    EXPECT_EQ(settings.lockHeight, 100);
    EXPECT_TRUE(settings.isLockHeight);
    EXPECT_TRUE(parser_.getRowElement().empty());
}

TEST_F(RichTextTest, EachTagStartsFromTheDefaults) {
    // Hyphens part colour, size, font, vertical and horizontal alignment, and an empty field takes
    // its default. A vertical 7 ends as bottom, and the surplus 9 changes none of these.
    const auto& elements = parse("a<prop FF0000ff-20-Kai-7-2-9>b<prop --->c<prop 1g>d").at(0).elements;
    const auto style = [&](size_t i) {
        const sRbText& e = elements.at(i);
        return std::tuple(e.argb, e.fontSize, e.fontName, e.verticalAlignment, e.alignment);
    };
    EXPECT_EQ(style(0), std::tuple(0xFFFFFFFFu, 14.f, "Helvetica", VerticalAlign::top, TextAlign::left));
    EXPECT_EQ(style(1), std::tuple(0xFF0000FFu, 20.f, "Kai", VerticalAlign::bottom, TextAlign::right));
    EXPECT_EQ(style(2), style(0));
    EXPECT_EQ(elements.at(3).argb, 15u);
}

TEST_F(RichTextTest, TextIsCutAtTagsBreaksAndTheWidth) {
    EXPECT_EQ(outline("a/nb\r\n\nc/"), "[a]|[b]||[c/]");
    EXPECT_EQ(outline("<b>x<i>y<prop>z"), "[x<i>y][z]");
    EXPECT_EQ(outline("x<prop ff and the rest"), "[x][]");
    // A seventh character would need 210. In the next case the width is counted on across tags:
    // four at size 50 fill the 200 exactly, which still fits.
    EXPECT_EQ(outline("<prop -30>一二三四五六七"), "[一二三四五六]|[七]");
    EXPECT_EQ(outline("<prop -50>一二<prop -50>三四<prop -50>五"), "[一二][三四]|[五]");
    // A row takes one character even when none fits; otherwise the cutting could not advance.
    EXPECT_EQ(outline("<prop -30>一二", 10), "[一]|[二]");
}

TEST_F(RichTextTest, NoRowStartsWithAClosingMarkOrEndsWithAnOpeningOne) {
    // Cut by width alone, the first case would start its second row with ！, so 六 goes down, and 五
    // with it. The rule also reaches across elements of different colours. Eight ！ offer no
    // allowed break, so there the width decides: six and two.
    const std::pair<std::string_view, std::string_view> cases[] = {
        // The character that goes down with a closing mark takes the one before it along: a word of two.
        {"<prop -30>一二三四五六！七", "[一二三四]|[五六！七]"},
        // The same at the run's second row.
        {"<prop -30>一二三四五六七八九十甲乙！丙", "[一二三四五六]|[七八九十]|[甲乙！丙]"},
        {"<prop -30>一二三四五<prop ffff0000-30>六<prop -30>！", "[一二三四]|[五][六][！]"},
        {"<prop -30>一二三四五！！！", "[一二三]|[四五！！！]"},
        {"<prop -30>一二三四五星数。", "[一二三四五]|[星数。]"},
        {"<prop -30>一二三四夺2颗星。", "[一二三四夺]|[2颗星。]"},
        {"<prop -30>一二三四五「六", "[一二三四五]|[「六]"},
        {"<prop -30>！！！！！！！！", "[！！！！！！]|[！！]"},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(outline(text), rows) << text;
}

TEST_F(RichTextTest, ANameKeptWholeGoesDownWhole) {
    engine::keepWhole({"五六七"});
    EXPECT_EQ(outline("<prop -30>一二三四五六七"), "[一二三四]|[五六七]");
    // The names are kept outside the parser until the next call, so they are emptied here, or
    // later tests in the same process would break their rows differently.
    engine::keepWhole({});
    EXPECT_EQ(outline("<prop -30>一二三四五六七"), "[一二三四五六]|[七]");
}

TEST_F(RichTextTest, NoRowStartsWithASpace) {
    // Six characters fill the 180 exactly, so the space hangs over the edge and stays on the first
    // row, even as an element of its own. A /n after it ends that same row and adds no empty one.
    EXPECT_EQ(outline("<prop -30>一二三四五六 七", 180), "[一二三四五六 ]|[七]");
    EXPECT_EQ(outline("<prop -30>一二三四五六<prop ffff0000-30> 七", 180), "[一二三四五六][ ]|[七]");
    EXPECT_EQ(outline("<prop -30>一二三四五六 /n七", 180), "[一二三四五六 ]|[七]");
}

TEST_F(RichTextTest, RowsTakeTheirHeightAndAlignment) {
    const auto& rows = parse("<prop -40>一/n<prop -20---1>一二三四五六", 100);
    ASSERT_EQ(rows.size(), 3u);
    // The row after the /n begins while size 40 is still in force, which gives 48 although its
    // characters are of size 20. Six of those need 120, so the last wraps onto a row of 24.
    EXPECT_EQ(rows[1].height, 48);
    EXPECT_EQ(rows[2].height, 24);
    EXPECT_EQ(rows[1].alignment, TextAlign::center);
    EXPECT_EQ(rows[2].alignment, TextAlign::center);
}

TEST_F(RichTextTest, APlayersTextIsNeverMarkup) {
    for (const std::string text :
         {"<prop ffff0000-99>x", "{prop}x", "a/nb", "nick", "prop 0", "^$Text$=x", "$RowSpace$", "100%s",
          "end/", "岩角羊", "a\uFDD0b", "\uFDDA\uFDD9", "\uFDDB\uFDD0", "\uFDDB", "\uFDCF\uFDDC"}) {
        const std::string escaped = escapeMarkup(text);
        // The text stands between a slash and an n, so unescaped, nick and end/ would each form a
        // /n with their neighbour. Escaping comes first because the result still passes through
        // format() and the change of braces, which must leave 100%s and {prop}x alone.
        const std::string markup = bracesToAngles(format("{prop}/" + escaped + "n <" + escaped + ">", "!"));
        EXPECT_EQ(outline(markup, 2000), "[/" + text + "n <" + text + ">]");
    }
}

TEST_F(RichTextTest, LabelsArePlacedByAlignmentInABoxAsHighAsItsText) {
    Node* holder = show(make<Node>());
    holder->setContentSize({200, 300});
    RichBox* box = RichBox::showIn(*holder, "<prop -40>一<prop 80102030-20--1-2>二");
    // The box sits at the holder's top: 300 - 48 = 252. Inside it the smaller character is centred
    // at (48 - 24) / 2 = 12 and ends at the right edge: 200 - 20 = 180.
    EXPECT_EQ(box->getBounds(), (Rect{{0, 252}, {200, 48}}));
    EXPECT_EQ(box->calculateRealWidth(), 60);
    EXPECT_FALSE(box->isTouchEnabled());
    const Node* content = box->getChildren().at(0);
    const Node* second = content->getChildren().at(1);
    EXPECT_EQ(second->getBounds(), (Rect{{180, 12}, {20, 24}}));
    EXPECT_EQ(second->getColor(), (Color{0x10, 0x20, 0x30}));
    EXPECT_EQ(second->getOpacity(), 0x80);

    box->setText("", {200, 300});
    EXPECT_TRUE(content->getChildren().empty());
}

TEST_F(RichTextTest, ALockedBoxFollowsTheFingerAndCoastsWithinItsText) {
    RichBox* box = showScrollingBox();
    // x 300 lies beyond the box's width of 200, so this drag must not move the text.
    drag({300, 10}, {300, 90});
    EXPECT_EQ(box->getScrollOffset(), 0);

    // The finger covers 40; the rest of the 80 is coasting after it lifts.
    drag({50, 10}, {50, 50}, 4);
    runSeconds(1);
    const float coasted = box->getScrollOffset();
    EXPECT_NEAR(coasted, 80, 5);
    tap({50, 50});
    runSeconds(1);
    EXPECT_EQ(box->getScrollOffset(), coasted);

    // The text is 240 high in a box of 100, so a drag of 390 stops at 140.
    drag({50, 10}, {50, 400});
    EXPECT_EQ(box->getScrollOffset(), 140);
    box->reparse();
    runSeconds(1);
    EXPECT_EQ(box->getScrollOffset(), 0);
}

TEST_F(RichTextTest, ALockedBoxDrawsNothingOutsideItself) {
    setScreen({200, 300});
    showScrollingBox()->setPositionY(200);
    const engine::Image image = screenshot();
    const auto lit = [](engine::Pixel pixel) { return pixel.r > 0; };
    // The image starts at the top of the screen and the box covers y 200 to 300, so it owns the
    // first 100 lines. Unclipped, its text would reach 140 further down.
    const auto boxEnd = image.pixels.begin() + 100 * image.width;
    EXPECT_TRUE(std::any_of(image.pixels.begin(), boxEnd, lit));
    EXPECT_TRUE(std::none_of(boxEnd, image.pixels.end(), lit));
}

TEST_F(RichTextTest, SurvivesAnyBytes) {
    constexpr std::string_view pieces[] = {"<prop",       "<",
                                           ">",           "-",
                                           "/n",          "^",
                                           "$Text$=",     "$LockWidth$=",
                                           "$RowSpace$=", "$LockHeight$=",
                                           "羊",          "\xE7",
                                           "\xEF\xB7",    "99999999999999999999"};
    // The default seed gives the same strings on every run, so a failure can be repeated. Nothing
    // is compared: the test passes when no round crashes or throws.
    std::minstd_rand random;
    setScreen({64, 64});
    RichBox* box = show(RichBox::create());
    for (int round = 0; round < 300; ++round) {
        std::string markup = "$Text$=";
        for (int i = 0; i < 30; ++i) {
            // Both branches become a string_view. The one-byte temporary lives until the end of
            // the statement, long enough for += to copy it.
            markup += random() % 4 ? pieces[random() % std::size(pieces)] : std::string(1, char(random()));
        }
        box->initWithString(markup);
        if (round % 30 == 0) screenshot();
    }
}

TEST_F(RichTextTest, ALetterIsDrawn) {
    setScreen({640, 360});
    show(make<ColorLayer>(Color{32, 44, 72}));
    Node* paper = show(make<ColorLayer>(Color{48, 64, 100}, 255, Size{580, 300}));
    paper->setPosition({30, 30});
    RichBox::showIn(*paper,
                    format("<prop ffffd54a-34---1>竞技场战报/n"
                           "<prop ffffff00-24>%s<prop ffffffff-24> 带着 <prop ff00ff7c-24>岩角羊+3"
                           "<prop ffffffff-24> 向你发起挑战，苦战十二回合之后败下阵来。/n"
                           "<prop ffffffff-24--2>获得金币 <prop ffffa030-44>12,000<prop 99ffffff-18--1>"
                           " (VIP bonus)/n<prop ffa0c8ff-20---2>训练师协会",
                           escapeMarkup("<prop 0>小岚/n")));
    // This is the ff00ff7c of 岩角羊+3, a colour nothing else here uses, so one exact pixel proves
    // that its letters were drawn.
    EXPECT_THAT(screenshot("rich-text").pixels, testing::Contains(engine::Pixel{0, 255, 124, 255}));
}

}  // namespace
