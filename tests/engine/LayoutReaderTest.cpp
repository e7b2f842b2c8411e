/*
 * Checks what reading makes of a layout's text: repetition, styles, components, included files,
 * owners, touch order, kept files and errors. A test writes a layout, has it read for an owner,
 * and looks at the nodes bound by name or at the selectors that taps send. The cache tests call
 * readLayout directly, because the fixture's read drops kept files first.
 */
#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/controls/Switch.h"
#include "engine/nodes/Label.h"
#include "tests/engine/LayoutTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(LayoutTest, RepeatsElementsWithTheirIndex) {
    // A range hands its numbers to the index, a list its positions from 1. So row{2..3} gives r 2
    // and 3, and the second text of the list gives i = 2, the name cell3_2 and the tag 2 + 100.
    // Two rows, four labels and two plain nodes make the 8 members.
    open(R"(<column>
              <row name="row{2..3}" index="r"><label name="cell${r}_$i" tag="${i+100}" text="{甲|乙}$$"/></row>
              <node name="{09..10}"/>
            </column>)");
    EXPECT_EQ(members_.size(), 8u);
    EXPECT_EQ(member("cell3_2")->getParent(), member("row3"));
    EXPECT_EQ(member("cell3_2")->getTag(), 102);
    EXPECT_EQ(member<Label>("cell2_2")->getText(), "乙$");
    EXPECT_TRUE(members_.contains("09"));
}

TEST_F(LayoutTest, AttributesBeatStylesWhichBeatDefaults) {
    setTheme(R"(<color name="gold" value="#ffd200"/> <style element="label" fontSize="20" color="1,2,3"/>
                <style name="big" fontSize="30" frame="unused.png"/> <style name="title" style="big" color="gold"/>)");
    // title takes 30 from big and its colour from gold, #ffd200, which is 255,210,0. For own the
    // order of writing does not matter: fontSize stands before the style and still wins.
    open(R"(<row><label name="plain"/><label name="title" style="title"/>
                 <label name="own" fontSize="40" style="title"/></row>)");
    EXPECT_EQ(member("plain")->getColor(), (Color{1, 2, 3}));
    EXPECT_EQ(member("title")->getColor(), (Color{255, 210, 0}));
    EXPECT_EQ(member<Label>("title")->getFontSize(), 30);
    EXPECT_EQ(member<Label>("own")->getFontSize(), 40);
}

TEST_F(LayoutTest, ComponentsTakeParametersAndContent) {
    // box has a nameless place for content and one called foot. note fills the first with its own
    // content and passes what it gets for end on to foot, so a child travels through two
    // components to reach its row.
    setTheme(R"(<component name="box" title="" close="">
                  <column size="10"><label name="title" text="$title"/><button name="close" if="$close"/>
                    <content/><row name="foot"><content name="foot"/></row></column>
                </component>
                <component name="note"><box title="注意"><content/><content name="end" slot="foot"/></box></component>)");
    const Layout layout =
        open(R"(<note width="200" tag="7"><node name="body"/><node name="ok" slot="end"/></note>)");
    // The root is the column of box: width and tag written at the use reach it through both
    // components, while the height stays the component's 10.
    EXPECT_EQ(layout.root->getContentSize(), (Size{200, 10}));
    EXPECT_EQ(layout.root->getTag(), 7);
    EXPECT_EQ(member<Label>("title")->getText(), "注意");
    EXPECT_FALSE(members_.contains("close"));
    EXPECT_EQ(member("body")->getParent(), layout.root.get());
    EXPECT_EQ(member("ok")->getParent(), member("foot"));
}

TEST_F(LayoutTest, AShieldBlocksWhatCameBeforeItUnlessThatHasPriority) {
    // The docks keep the three apart, so that no tap lands on another button. The shield stops the
    // touch meant for under, written before it; urgent was written earlier too, but priority -1
    // puts it ahead of the shield.
    open(R"(<node size="fill">
              <button name="under" tap="under" size="50" dock="left"/>
              <stack priority="-1" dock="top"><item name="urgent" tap="urgent" size="50"/></stack>
              <shield/>
              <item name="over" tap="over" size="50" dock="right"/>
            </node>)");
    for (const char* name : {"under", "urgent", "over"}) tap(member(name));
    EXPECT_THAT(taps_, ElementsAre("urgent", "over"));
    EXPECT_NE(member("over")->findAncestor<Menu>(), nullptr);
    EXPECT_EQ(member<Tappable>("over")->getSelector(), "over");
}

// An unseen item stands over the picture beside it: a touch anywhere on the picture is the item's, whether it
// gets a menu of its own or shares one that the layout gives no size.
TEST_F(LayoutTest, AnItemTakesTheTouchWhereThePictureBesideItIsDrawn) {
    for (const char* menu : {"", "<menu>"}) {
        SCOPED_TRACE(menu);
        taps_.clear();
        const Layout layout = open(fmt::format(R"(<stack size="110,120">
                              <sprite name="face" frame="wide.png" size="90" pos="50%,66"/>
                              {}<item tap="face" size="90" pos="50%,66"/>{}
                            </stack>)",
                                               menu, *menu ? "</menu>" : ""));
        // The points come from the picture and not from the item, so an item laid out elsewhere
        // would miss them. Two lie 4 points inside opposite corners.
        const Rect face = bounds("face");
        for (const Point at :
             {face.center(), face.origin + Point{4, 4}, Point{face.right() - 4, face.top() - 4}})
            tap(at);
        EXPECT_THAT(taps_, ElementsAre("face", "face", "face"));
        // Otherwise this round's item would still be on the screen and could take the taps of the
        // next.
        layout.root->removeFromParent();
    }
}

TEST_F(LayoutTest, WhatBeginsToListenBehindAShieldIsBlockedAllTheSame) {
    open(R"(<node size="fill">
              <button name="under" tap="under" size="50" dock="left"/>
              <shield name="behind"/>
              <shield/>
              <item name="over" tap="over" size="50" dock="right"/>
            </node>)");
    // Turning touch off and on makes a layer listen anew. If the order went by when listening
    // began, under would now come before the second shield and get its tap; its place in the
    // layout has to decide.
    for (const char* name : {"behind", "under"}) {
        member<Layer>(name)->setTouchEnabled(false);
        member<Layer>(name)->setTouchEnabled(true);
    }
    for (const char* name : {"under", "over"}) tap(member(name));
    EXPECT_THAT(taps_, ElementsAre("over"));
}

TEST_F(LayoutTest, SwitchPropertiesReachItsParts) {
    // The attributes are spelled with and without Label and in mixed case, and the switch has to
    // accept them all.
    open(R"(<switch name="music" tap="flip" MaskFrame="wide.png" onFrame="wide.png" offFrame="wide.png"
              thumbFrame="wide.png" onLabelstring="开" offstring="关" offfontSize="12" oncolor="1,2,3"
              onfontName="Any" zoomOnTouchDown="true"/>)");
    auto* music = member<Switch>("music");
    EXPECT_EQ(music->getOnLabel()->getText(), "开");
    EXPECT_EQ(music->getOffLabel()->getFontSize(), 12);
    EXPECT_EQ(music->getOffLabel()->getColor(), (Color{1, 2, 3}));
    tap(music);
    EXPECT_TRUE(music->isOn());
    EXPECT_THAT(taps_, ElementsAre("flip"));
}

TEST_F(LayoutTest, AClassOwnsWhatIsInsideIt) {
    // An owner of its own file: what the file names is given to it and not to whoever includes the
    // file.
    struct Header : Node, LayoutOwner {
        void assignMember(std::string_view name, Node* node) override {
            // The tag shows that attributes are already set when a member is assigned, as a fresh
            // node does not have the tag 0.
            events.push_back(fmt::format("{} {}", name, node->getTag()));
        }
        void onNodeLoaded(Node*) override { events.push_back("loaded"); }
        std::vector<std::string> events;
    };
    registerLayoutClass("Header", [] { return make<Header>(); });
    writeFile("header.ccbi", R"(<node class="Header"><node name="coins" tag="0"/></node>)");
    writeFile("plain.ccbi", R"(<node size="10"><node name="shared"/></node>)");
    open(R"(<row><include name="header" file="header.ccbi"/><include file="plain.ccbi" width="30"/></row>)");
    unregisterLayoutClass("Header");

    EXPECT_THAT(member<Header>("header")->events, ElementsAre("coins 0", "loaded"));
    EXPECT_FALSE(members_.contains("coins"));
    // plain.ccbi has no class, so its names go to the including owner. The width written at the
    // include replaces the file's own, and the height of 10 stays.
    EXPECT_EQ(member("shared")->getParent()->getContentSize(), (Size{30, 10}));
}

TEST_F(LayoutTest, FilesAreParsedOnceAndMembersOutliveTheirRoot) {
    read(R"(<node><node name="first"/></node>)");
    // Held by a reference, because the next reading replaces the entry in the members. Were the
    // node freed, a new one could get the same address and the comparison below would mean
    // nothing.
    const Ref<Node> earlier = member("first");
    EXPECT_EQ(earlier->getParent(), nullptr);

    writeFile("test.ccbi", R"(<node name="second"/>)");
    readLayout("test.ccbi", this);
    EXPECT_NE(member("first"), earlier.get());
    dropLayoutCache();
    readLayout("test.ccbi", this);
    EXPECT_TRUE(members_.contains("second"));
}

// The values of a kept file are read from their text once; every later opening must come out the same.
TEST_F(LayoutTest, AKeptFileOpensAgainAsItFirstDid) {
    setTheme(R"(<color name="gold" value="#ffd24a"/><style name="value" color="gold" bold="true"/>)");
    // The values mix percentages, lists, colours and variables; the five rects, for example, get
    // the colours 10,0,0 to 50,0,0 from ${i}0,0,0.
    writeFile("test.ccbi", R"(<column size="100%,90%" padding="4,6" gap="3" align="left">
      <row width="fill" gap="2,0"><sprite frame="wide.png" size="30%,12" fit="stretch" opacity="128"/>
        <label text="右边" style="value" width="fill" align="right" fontSize="18" outline="#102030"/></row>
      <grid columns="3" gap="2,4" width="fill"><rect each="1..5" size="20,10" color="${i}0,0,0" scale="1.5,1"/></grid>
      <label text="一二三四五六七八九十" wrap="true" width="80" fontSize="16"/>
      <spot pos="50%-10,20" anchor="top-right" rotation="30"><sprite frame="wide.png" flipX="true"/></spot>
      <node size="10" visible="false" offset="3,-2" dock="right"/>
    </column>)");
    const auto drawn = [&] {
        const Layout layout = readLayout("test.ccbi", this);
        if (!layout) return Image();
        show(layout.root);
        const Image image = screenshot();
        layout.root->removeFromParent();
        return image;
    };
    dropLayoutCache();
    const Image first = drawn();
    // An unreadable file gives empty images, which would pass the comparisons below as equal.
    EXPECT_FALSE(first.pixels.empty());
    EXPECT_TRUE(first.pixels == drawn().pixels);
    EXPECT_TRUE(first.pixels == drawn().pixels);
}

// A file of plain nodes, pictures and text is built once and copied at every later opening: each copy looks
// and binds as the first opening did, owes nothing to what an owner did with the nodes of another, and a
// window of another size has the file arranged for it anew.
TEST_F(LayoutTest, AFileOfPlainNodesPicturesAndTextIsCopiedAtLaterOpenings) {
    writeFile("test.ccbi", R"(<column name="root" size="100%,90%" padding="4,6" gap="3" align="left">
      <row name="row" width="fill" gap="2,0"><sprite name="picture" frame="wide.png" size="30%,12" opacity="128"/>
        <label name="caption" text="右边" width="fill" align="right" fontSize="18" outline="#102030"/></row>
      <node name="panel" frame="wide.png" insets="4" size="60,30" color="#80c0ff">
        <label text="一二三" z="-1" pos="10,10"/><sprite frame="wide.png" z="2" flipX="true" scale="0.5"/></node>
      <label name="long" text="一二三四五六七八九十" wrap="true" width="80" fontSize="16"/>
      <spot pos="50%-10,20" anchor="top-right" rotation="30"><sprite frame="wide.png" flipY="true"/></spot>
      <node name="hidden" size="10" visible="false" offset="3,-2" dock="right" tag="7"/>
    </column>)");
    // Lists its members in the order they are assigned and holds them by reference, so that the
    // nodes of several openings live side by side and their addresses can be compared.
    struct Owner final : LayoutOwner {
        void assignMember(std::string_view name, Node* node) override { members.emplace_back(name, node); }
        void onNodeLoaded(Node* root) override { loaded = root; }
        std::vector<std::pair<std::string, Ref<Node>>> members;
        Node* loaded = nullptr;
    };
    const auto open = [&](Owner& owner) {
        const Layout layout = readLayout("test.ccbi", &owner);
        EXPECT_EQ(owner.loaded, layout.root.get());
        EXPECT_NE(layout.timelines, nullptr);
        show(layout.root);
        const Image image = screenshot();
        layout.root->removeFromParent();
        return image;
    };
    const auto names = [](const Owner& owner) {
        std::vector<std::string> names;
        for (const auto& [name, node] : owner.members) {
            EXPECT_EQ(node->getLayoutName(), name);
            names.push_back(name);
        }
        return names;
    };
    dropLayoutCache();
    Owner first, second, third;
    const Image firstImage = open(first);
    ASSERT_FALSE(firstImage.pixels.empty());
    // The order is that of the text, and nodes without a name are not reported. The indexes 3, 4
    // and 6 used below are caption, panel and hidden.
    EXPECT_THAT(names(first),
                testing::ElementsAre("root", "row", "picture", "caption", "panel", "long", "hidden"));
    // What the first owner does with its nodes stays with them.
    dynamic_cast<Label&>(*first.members[3].second).setText("左边");
    // Were the nodes shared with the kept copy, the new text and colour would show in the second
    // image.
    first.members[4].second->setColor(colors::red);

    EXPECT_TRUE(open(second).pixels == firstImage.pixels);
    EXPECT_EQ(names(second), names(first));
    EXPECT_EQ(dynamic_cast<Label&>(*second.members[3].second).getText(), "右边");
    EXPECT_EQ(second.members[6].second->getTag(), 7);
    EXPECT_FALSE(second.members[6].second->isVisible());
    EXPECT_TRUE(open(third).pixels == firstImage.pixels);
    for (size_t i = 0; i < first.members.size(); ++i) {
        EXPECT_NE(second.members[i].second, first.members[i].second);
        EXPECT_NE(third.members[i].second, second.members[i].second);
    }

    setScreen({320, 480});
    Owner smaller;
    readLayout("test.ccbi", &smaller);
    // The first member is the root, kept alive by the owner although the Layout is dropped. Its
    // height is 90% of 480, 432.
    EXPECT_EQ(smaller.members.front().second->getContentSize(), (Size{320, 432}));
}

// A window that takes another's place keeps the files read since the window before it came, and drops the
// others. A file read again from the package shows that it was dropped.
TEST_F(LayoutTest, TheCacheKeepsTheNewWindowsFilesAndABoundedNumber) {
    const auto name = [](int file) { return fmt::format("file{}.ccbi", file); };
    const auto write = [&](int file, std::string_view member) {
        writeFile(name(file), fmt::format(R"(<node name="{}"/>)", member));
    };
    // Tells which version of a file came back. The members are emptied first, as a name left from
    // an earlier reading would count as found. Asking also makes the file the one lately read.
    const auto reads = [&](int file, std::string_view member) {
        members_.clear();
        readLayout(name(file), this);
        return members_.contains(std::string(member));
    };
    dropLayoutCache();
    for (int file : {1, 2, 3}) write(file, "old");
    reads(1, "old");
    // Each call stands for a window taking over. At the second, file 1 has not been read since the
    // first, so it goes and 2 stays; 3 is read after both.
    dropUnusedLayouts();
    reads(2, "old");
    dropUnusedLayouts();
    reads(3, "old");
    // The files now hold another name than the cache, so old means kept and new means read again.
    for (int file : {1, 2, 3}) write(file, "new");
    EXPECT_TRUE(reads(1, "new"));
    EXPECT_TRUE(reads(2, "old"));
    EXPECT_TRUE(reads(3, "old"));

    // Without a window change, the least lately read go first.
    for (int file = 4; file < 70; ++file) write(file, "old"), reads(file, "old");
    // Files 2 to 69 are 68, last read in this order. That 2 comes back new shows that fewer are
    // kept, and 69, the latest, is still among them.
    write(2, "new");
    write(69, "new");
    EXPECT_TRUE(reads(2, "new"));
    EXPECT_TRUE(reads(69, "old"));
}

TEST_F(LayoutTest, AMissingPictureLeavesItsSpriteEmpty) {
    expectError("gone.png");
    EXPECT_TRUE(read(R"(<sprite frame="gone.png"/>)"));
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(LayoutTest, AFaultyFileGivesOneLineAndBindsNothing) {
    // These definitions do harm only when used: loop and ring refer to themselves, leaf has no
    // place for content, twice copies its content two times, and grow doubles its parameter at
    // each level.
    setTheme(R"(<component name="loop"><row><loop/></row></component> <style name="ring" style="ring"/>
                <component name="leaf"><node/></component>
                <component name="twice"><row><content/><content/></row></component>
                <component name="grow" x="ab"><grow x="$x$x"/></component>)");
    writeFile("back.ccbi", R"(<include file="test.ccbi"/>)");
    // nested("twice", 2) gives twice within twice around one node. Each level doubles the copies,
    // so 25 levels ask for over 33 million nodes at a depth that is still allowed; the count has
    // to stop them.
    const auto nested = [](std::string tag, int depth) {
        std::string text = "<node/>";
        while (depth-- > 0) text = fmt::format("<{0}>{1}</{0}>", tag, text);
        return text;
    };
    // The texts are put on the second line, inside a root, which is why their place reads
    // test.ccbi:2. A fault found in another file names that file instead, as for back.ccbi and
    // theme.xml.
    const std::pair<std::string, const char*> cases[] = {
        {"<row>", "test.ccbi:2: "},
        {"<lable/>", "test.ccbi:2: unknown element <lable>"},
        {"<label txet='a'/>", "test.ccbi:2: <label> has no attribute txet"},
        {"<label>hello</label>", "test.ccbi:2: text between tags"},
        {"<node size='nan'/>", "test.ccbi:2: width=\"nan\": expected a length"},
        {"<node color='mauve'/>", "test.ccbi:2: color=\"mauve\": expected a colour"},
        {"<node style='none'/>", "test.ccbi:2: unknown style none"},
        {"<node class='Nobody'/>", "expected a registered class"},
        {"<node tag='$n'/>", "test.ccbi:2: unknown variable $n"},
        {"<node name='{1..3}' tag='{1|2}'/>", "expected 3 values"},
        {"<grid columns='0'/>", "expected at least 1"},
        {"<leaf><node/></leaf>", "test.ccbi:2: <leaf> has no place for children"},
        {"<include file='gone.ccbi'/>", "test.ccbi:2: missing layout gone.ccbi"},
        {"<include file='back.ccbi'/>", "back.ccbi:1: test.ccbi includes itself"},
        {"<import file='test.ccbi'/>", "imports are cyclic"},
        {"<node style='ring'/>", "styles are cyclic"},
        {"<loop/>", "theme.xml:1: elements are cyclic or nested more than 64 deep (reading test.ccbi)"},
        {"<grow/>", "grows too long"},
        {nested("node", 100), "nested more than 64 deep"},
        {nested("node", 1000), "test.ccbi:2: "},
        {nested("twice", 25), "more than 20000 elements"},
        {"<node each='1..2000000000'/>", "repeats more than"},
        {"<timeline><key node='nobody'/></timeline>", "test.ccbi:2: no node has the name or id nobody"},
        {"<timeline><key frame='wide.png'/></timeline>", "only a sprite"},
        {"<timeline next='later'/>", "expected a timeline of this file"},
    };
    for (const auto& [text, message] : cases) {
        const size_t before = errors().size();
        expectError(message);
        EXPECT_FALSE(read("<node name='root'>\n" + text + "</node>")) << text;
        // A fault gives just one line, and only then is the last error the one to compare.
        ASSERT_EQ(errors().size(), before + 1) << text;
        EXPECT_THAT(errors().back(), HasSubstr(message));
    }
    expectError("missing layout gone.ccbi");
    EXPECT_FALSE(readLayout("gone.ccbi", this));
    // The root of each text has a name, so a binding made before the fault was found would have
    // left it here.
    EXPECT_TRUE(members_.empty());
}

}  // namespace
}  // namespace engine
