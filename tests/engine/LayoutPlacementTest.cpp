/*
 * Reads small layouts from text and compares the world rectangles of their named nodes with fixed
 * numbers. A rectangle is a lower left corner and a size, y grows upwards, and the screen is 640
 * by 960 points unless a test sets another. Several tests then change a text, a picture or a
 * node's visibility and ask again, since the arrangement must also hold after reading.
 */
#include "engine/controls/ScrollView.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/engine/LayoutTest.h"

namespace engine {
namespace {

TEST_F(LayoutTest, PlacesTheNodeCalledA) {
    // For example, 50%,100%-30 is measured inside the padding, in 180 points: a is 90 by 150 and,
    // with its right and top edges at 190, begins at 100,40. Of the 90 points beside the fixed
    // node, grow 2 takes two shares of three, 60. The spread row divides 60 free points into three
    // spaces of 20. A hidden member keeps its room, so 20 + 9 puts a at 29.
    const std::pair<const char*, Rect> cases[] = {
        {R"(<node size="fill"><node name="a" size="40,20"/></node>)", {{300, 470}, {40, 20}}},
        {R"(<node size="200" padding="10"><node name="a" size="50%,100%-30" dock="top-right"/></node>)",
         {{100, 40}, {90, 150}}},
        {R"(<node size="200" padding="10"><node name="a" size="20" float="true" dock="bottom-left"
            offset="3,4"/></node>)",
         {{3, 4}, {20, 20}}},
        {R"(<node size="200"><node name="a" size="20" pos="25%,30" anchor="top"/></node>)",
         {{40, 10}, {20, 20}}},
        {R"(<column gap="5" padding="1,2,3,4"><node name="a" size="10" dock="right"/><node size="30"/></column>)",
         {{21, 39}, {10, 10}}},
        {R"(<row width="100" align="right" gap="10"><node name="a" size="20" margin="5,0"/><node size="20"/></row>)",
         {{45, 0}, {20, 20}}},
        {R"(<row size="100,10"><node size="10"/><spacer/><node name="a" size="fill" grow="2"/></row>)",
         {{40, 0}, {60, 10}}},
        {R"(<row width="100" spread="true"><node size="20"/><node name="a" size="20"/></row>)",
         {{60, 0}, {20, 20}}},
        {R"(<row><node size="40" scale="0.5"/><node size="9" visible="false"/><node name="a" size="20"/></row>)",
         {{29, 0}, {20, 20}}},
        {R"(<grid columns="2" gap="4,6"><node name="{b|c|a}" size="20,10"/></grid>)", {{0, 0}, {20, 10}}},
        {R"(<grid columns="2" width="100"><node name="{b|a|c}" size="20,10"/></grid>)", {{65, 10}, {20, 10}}},
        {R"(<column width="100"><row><spacer/><node name="a" size="10"/></row></column>)",
         {{90, 0}, {10, 10}}},
        {R"(<row><node size="10"/><spot name="a" size="60,40"/></row>)", {{40, 20}, {0, 0}}},
        {R"(<spot size="60"><node name="a" size="10" dock="left"/></spot>)", {{-30, -5}, {10, 10}}},
        {R"(<node name="a" size="20" anchor="center"/>)", {{-10, -10}, {20, 20}}},
        {R"(<node name="a" size="fill,100" dock="top"/>)", {{0, 860}, {640, 100}}},
        {R"(<row><sprite name="a" frame="wide.png" height="40"/></row>)", {{0, 0}, {80, 40}}},
        {R"(<row><sprite name="a" frame="wide.png" scale="-1,1" anchor="left"/></row>)", {{0, 0}, {40, 20}}},
        {R"(<row><node size="10"/><item name="a" frame="wide.png" width="20"/></row>)", {{10, 0}, {20, 10}}},
    };
    for (const auto& [text, expected] : cases) {
        // The fixture holds only the named nodes. Without this local the root would die at once,
        // its children would lose their parent, and bounds would miss the places of the nodes
        // above.
        const Layout layout = read(text);
        ASSERT_TRUE(layout) << text;
        EXPECT_EQ(bounds("a"), expected) << text;
    }
}

TEST_F(LayoutTest, OneFileFollowsTheWindow) {
    open(
        R"(<column size="fill"><node size="100"/><node name="list" size="fill"/><node size="60"/></column>)");
    EXPECT_EQ(bounds("list"), (Rect{{0, 60}, {640, 800}}));

    setScreen({768, 1024});
    // Not read(), which would drop the kept file: the one already parsed must be arranged for the
    // new screen. The list gets what the other two leave, 1024 - 160 = 864.
    const Layout again = readLayout("test.ccbi", this);
    EXPECT_EQ(bounds("list"), (Rect{{0, 60}, {768, 864}}));
}

TEST_F(LayoutTest, WhatCodeFillsInLaterStaysInItsRoom) {
    writePicture("tall.png", 10, 300);
    open(R"(<column width="300" align="left">
              <label name="fixed" width="100"/> <label name="free"/> <label name="story" wrap="true"/>
              <sprite name="icon" size="64"/>
            </column>)");
    const Rect fixed = bounds("fixed");
    const Rect story = bounds("story");
    // One long text meets three rules: a label with a width shrinks its text to fit, a free one
    // grows from its left edge, and a wrapped one gains lines downwards.
    for (const char* name : {"fixed", "free", "story"})
        member<Label>(name)->setText("一二三四五六七八九十一二三四五");
    member<Sprite>("icon")->setPicture("tall.png");

    EXPECT_EQ(bounds("fixed").size.width, 100);
    EXPECT_EQ(bounds("fixed").center(), fixed.center());
    EXPECT_LT(bounds("fixed").size.height, Label::defaultFontSize);
    EXPECT_EQ(bounds("free").left(), 0);
    EXPECT_EQ(bounds("story").top(), story.top());
    EXPECT_GT(bounds("story").size.height, story.size.height);
    EXPECT_EQ(bounds("icon").size, (Size{64, 64}));
}

TEST_F(LayoutTest, WrappedTextMakesItsPanelTaller) {
    open(R"(<column width="120"><panel name="panel" padding="10">
              <label name="text" wrap="true" text="一二三四五六七八九十"/>
            </panel></column>)");
    EXPECT_GT(bounds("text").size.height, 3 * Label::defaultFontSize);
    EXPECT_EQ(bounds("panel").size, (Size{120, bounds("text").size.height + 20}));
}

TEST_F(LayoutTest, AScrollViewStartsAtTheTopOfItsContent) {
    open(R"(<scroll name="view" size="100"><node name="row{1..5}" size="fill,50"/></scroll>)");
    EXPECT_EQ(member<ScrollView>("view")->getContainer()->getContentSize(), (Size{100, 250}));
    // The content is 250 high in a view of 100, so it starts shifted down by 150, and row1, at 200
    // in the content, shows at 50.
    EXPECT_EQ(bounds("row1"), (Rect{{0, 50}, {100, 50}}));
}

TEST_F(LayoutTest, ARowThatClosesUpGivesItsHiddenMembersRoomToTheOthers) {
    struct Case {
        const char* row;
        const char* hidden;
        // Expected left edges of a and c; -1 marks the hidden one, which is not compared.
        float aLeft, cLeft;
    };
    // Three members of 40 points with gaps of 10, in a row of 200.
    const Case cases[] = {
        {R"(<row width="200" gap="10" closeUp="true">)", "", 30, 130},
        {R"(<row width="200" gap="10" closeUp="true">)", "b", 55, 105},
        {R"(<row width="200" gap="10" closeUp="true" align="left">)", "a", -1, 50},
        {R"(<row width="200" gap="10" closeUp="true" align="right">)", "c", 110, -1},
        {R"(<row width="200" gap="10">)", "b", 30, 130},
    };
    // Without b, 40 + 10 + 40 = 90 points are centred in 200: a begins at 55 and c at 55 + 50 =
    // 105. The last row does not close up, so nothing moves.
    for (const auto& [row, hidden, aLeft, cLeft] : cases) {
        const std::string text = std::string(row) +
                                 R"(<node name="a" size="40"/><item name="b" tap="onB" size="40"/>
                                    <node name="c" size="40"/></row>)";
        open(text);
        if (*hidden) member(hidden)->setVisible(false);
        if (aLeft >= 0) EXPECT_EQ(bounds("a").left(), aLeft) << row << " without " << hidden;
        if (cLeft >= 0) EXPECT_EQ(bounds("c").left(), cLeft) << row << " without " << hidden;
    }
}

TEST_F(LayoutTest, AColumnThatClosesUpTakesItsRoomBackAndItsParentFollows) {
    open(R"(<stack size="fill"><column name="box" gap="10" closeUp="true">
              <node name="a" size="40"/><node name="b" size="40"/><node name="c" size="40" visible="false"/>
            </column></stack>)");
    // What the file hides takes no room either; the column stays in the middle of the screen.
    EXPECT_EQ(bounds("box"), (Rect{{300, 435}, {40, 90}}));
    EXPECT_EQ(bounds("b"), (Rect{{300, 435}, {40, 40}}));

    // No frame is run before the next question, so the new arrangement must be there at once. The
    // column grows by 50, from 90 to 140, and stays centred, so its bottom drops by 25.
    member("c")->setVisible(true);
    EXPECT_EQ(bounds("box"), (Rect{{300, 410}, {40, 140}}));
    EXPECT_EQ(bounds("c"), (Rect{{300, 410}, {40, 40}}));

    // A member that code has moved keeps the nudge when the others make room.
    member("c")->setPositionX(member("c")->getPosition().x + 5);
    member("b")->setVisible(false);
    EXPECT_EQ(bounds("c"), (Rect{{305, 435}, {40, 40}}));

    // With no member showing, the gaps go too and the column has no size.
    for (const char* name : {"a", "c"}) member(name)->setVisible(false);
    EXPECT_EQ(bounds("box").size, (Size{0, 0}));
    member("b")->setVisible(true);
    EXPECT_EQ(bounds("box"), (Rect{{300, 460}, {40, 40}}));
    EXPECT_EQ(bounds("b"), bounds("box"));
}

TEST_F(LayoutTest, AFileThatClosesUpGoesWithItsRoot) {
    Weak<Node> root;
    {
        const Layout layout = read(R"(<column closeUp="true"><label name="a" text="一"/></column>)");
        root = layout.root.get();
        // The label is held by the fixture as well. Once it is let go, a root that still lives
        // would have to be held by what closing up set up.
        members_.clear();
    }
    EXPECT_EQ(root.get(), nullptr);
}

TEST_F(LayoutTest, ReportsContentThatDoesNotFit) {
    EXPECT_TRUE(read(R"(<row width="100"><node each="1..3" size="40"/></row>)"));
    EXPECT_TRUE(logged("test.ccbi:1: the content of <row> is 20 points too wide"));
}

}  // namespace
}  // namespace engine
