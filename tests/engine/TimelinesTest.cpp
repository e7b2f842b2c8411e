/*
 * Plays timelines from layout markup and checks the values they give to nodes and the names they
 * report as completed. openWith() loads a small scene with the wanted timelines and records
 * completions in order. The tests then play a timeline or let the default one start, run time
 * forward and look the nodes up by name.
 */
#include "engine/nodes/Sprite.h"
#include "tests/engine/LayoutTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TimelinesTest : public LayoutTest {
protected:
    /// Around a sprite "a" at (50, 50), which has a half-transparent child "b".
    Timelines& openWith(const std::string& timelines) {
        layout_ = open(
            R"(<node size="100"><sprite name="a" frame="wide.png"><rect name="b" opacity="100"/></sprite>)" +
            timelines + "</node>");
        // Set before a frame runs, so a default timeline that starts by itself is recorded too.
        layout_.timelines->setOnComplete(
            [this] { completed_.push_back(layout_.timelines->getLastCompletedName()); });
        return *layout_.timelines;
    }

    Layout layout_;
    std::vector<std::string> completed_;
};

TEST_F(TimelinesTest, ValuesRunFromTheLaidOutOnesAndStayAtTheLastKey) {
    writePicture("other.png", 8, 8);
    Timelines& timelines = openWith(R"(<timeline name="go">
        <key node="a" at="1" offset="100%,0" scale="3" color="0,0,0" frame="other.png" visible="false"/>
        <key node="a" at="1" rotation="100" ease="in"/></timeline>)");
    auto* a = member<Sprite>("a");
    timelines.play("go");
    // Halfway to the keys at 1: x is 50 + 100 / 2, the scale 1 + 2 / 2, and the eased rotation 100
    // * 0.5 * 0.5 = 25. Visibility does not blend; it switches at the key.
    runSeconds(0.5f);
    EXPECT_NEAR(a->getPosition().x, 100, 4);
    EXPECT_NEAR(a->getScaleY(), 2, 0.1);
    EXPECT_NEAR(a->getRotation(), 25, 4);
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(timelines.getRunningName(), "go");

    runSeconds(1);
    EXPECT_EQ(a->getPosition(), (Point{150, 50}));
    EXPECT_EQ(a->getColor(), colors::black);
    EXPECT_EQ(a->getFrame()->getSize(), (Size{8, 8}));
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(timelines.getRunningName(), "");
    EXPECT_THAT(completed_, ElementsAre("go"));
}

TEST_F(TimelinesTest, TheNextTimelinePutsBackWhatCodeHasNotSetSince) {
    Timelines& timelines = openWith(R"(<timeline name="idle"/>
        <timeline name="hit" length="9"><key node="a" offset="10,0" scale="2" rotation="5" fade="51"/></timeline>)");
    timelines.play("hit");
    // The key gives no time and holds as soon as play() returns. Its fade reaches the child as a
    // factor: 100 * 51 / 255 = 20.
    EXPECT_EQ(member("a")->getOpacity(), 51);
    EXPECT_EQ(member("b")->getOpacity(), 20);

    // Set by code after the timeline did, so the switch to "idle" leaves it alone while the other
    // values go back.
    member("a")->setRotation(45);
    timelines.play("idle");
    EXPECT_EQ(member("a")->getPosition(), (Point{50, 50}));
    EXPECT_EQ(member("a")->getScaleX(), 1);
    EXPECT_EQ(member("a")->getRotation(), 45);
    EXPECT_EQ(member("b")->getOpacity(), 100);
    runFrames(2);
    // "hit" was cut off, which does not count as completing.
    EXPECT_THAT(completed_, ElementsAre("idle"));
}

TEST_F(TimelinesTest, TheDefaultPlaysByItselfAndAChainCompletesOnEveryLap) {
    openWith(R"(<timeline name="Default Timeline" length="0.2" next="idle"/>
                <timeline name="idle" length="0.2" loop="true"/>)");
    // The ends fall at 0.2, 0.4 and 0.6; the next lap would end at 0.8.
    runSeconds(0.7f);
    EXPECT_THAT(completed_, ElementsAre("Default Timeline", "idle", "idle"));
}

TEST_F(TimelinesTest, AMissingTimelineCompletesInALaterFrame) {
    expectError("missing timeline \"gone\"");
    openWith("").play("gone");
    // Completion waits for a frame, so the handler does not run inside play().
    EXPECT_TRUE(completed_.empty());
    runFrames(3);
    EXPECT_THAT(completed_, ElementsAre("gone"));
}

TEST_F(TimelinesTest, TheCallbackMayReplaceItselfAndOverruleTheChain) {
    Timelines& timelines = openWith(R"(<timeline name="one" next="two"/><timeline name="{two|three}"/>)");
    // Replaces itself while it runs and then still reads its own capture, so the running handler
    // must outlive the replacement. Its play() wins over the chained "two".
    timelines.setOnComplete([&, next = std::string("three")] {
        timelines.setOnComplete([&] { completed_.push_back(timelines.getLastCompletedName()); });
        timelines.play(next);
    });
    timelines.play("one");
    runFrames(5);
    EXPECT_THAT(completed_, ElementsAre("three"));
}

TEST_F(TimelinesTest, TheCallbackMayRemoveTheRoot) {
    // Weak, so that removal from the parent can destroy the root; a strong reference would fail
    // the last check.
    const Weak<Node> root = open(R"(<node><timeline length="0.1" loop="true"/></node>)").root;
    int laps = 0;
    Timelines::of(root)->setOnComplete([&] {
        root->removeFromParent();
        ++laps;
    });
    runSeconds(1);
    EXPECT_EQ(laps, 1);
    EXPECT_EQ(root.get(), nullptr);
}

TEST_F(TimelinesTest, AnIncludedFileKeepsItsOwnAndAnOffsetFollowsAMovedNode) {
    writeFile("inner.ccbi", R"(<node><timeline><key at="0.2" offset="0,10"/></timeline></node>)");
    Timelines& outer = openWith(R"(<include name="inner" file="inner.ccbi"/>)");
    EXPECT_FALSE(outer.has(Timelines::defaultName));
    EXPECT_FLOAT_EQ(Timelines::of(member("inner"))->getDuration(Timelines::defaultName), 0.2f);

    // Moved after loading; the offset adds to this place, 7 + 10 = 17.
    member("inner")->setPosition({7, 7});
    runSeconds(0.5f);
    EXPECT_EQ(member("inner")->getPosition(), (Point{7, 17}));
    // The inner timeline has ended, but the outer handler does not hear of it.
    EXPECT_TRUE(completed_.empty());
}

}  // namespace
}  // namespace engine
