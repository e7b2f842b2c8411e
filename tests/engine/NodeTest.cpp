/*
 * Checks the order in which nodes and scenes enter, exit and are drawn, along with tags,
 * transforms, hits and the design area. Nodes that note their events in one shared list also run
 * hooks inside those events, so a test can change the tree in the middle of a visit and compare
 * the whole sequence afterwards. Scene changes asked of the director are carried out once frames
 * run.
 */
#include "engine/scene/Node.h"

#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

/// Notes what happens to it, and runs a hook at each event.
template <class Base>
class Noting : public Base {
public:
    Noting(std::string name, Events& events) : name_(std::move(name)), events_(events) {}

    void onEnter() override {
        note("enter");
        Base::onEnter();
    }
    void onEnterFinished() override {
        note("entered");
        Base::onEnterFinished();
    }
    void onExit() override {
        note("exit");
        Base::onExit();
    }

    // Code to run after an event is noted. For draw the key alone, even with an empty function,
    // turns noting on, since drawing would otherwise fill the list in each frame.
    std::map<std::string, std::function<void()>> hooks;

private:
    void draw(Renderer&, const Transform&) override {
        if (hooks.contains("draw")) note("draw");
    }
    void note(const std::string& event) {
        events_.push_back(name_ + " " + event);
        // Called from a copy, so that a hook may change the map while it runs.
        if (const auto hook = hooks[event]) hook();
    }

    std::string name_;
    Events& events_;
};

class NodeTest : public EngineTest {
protected:
    Ref<Noting<Node>> node(std::string name) { return make<Noting<Node>>(std::move(name), events_); }
    Ref<Noting<Scene>> stage(std::string name) { return make<Noting<Scene>>(std::move(name), events_); }
    Events takeEvents() { return std::exchange(events_, {}); }

    Noting<Node>* addDrawn(Node* parent, std::string name, int zOrder) {
        Noting<Node>* child = parent->addChild(node(std::move(name)), zOrder);
        child->hooks["draw"] = {};
        // Entering a running parent has noted events by now; they are dropped, along with what the
        // test had gathered before.
        takeEvents();
        return child;
    }

    // Nodes on the stage note into events_, which goes with the fixture, so the director lets go
    // of them first.
    void TearDown() override { director().reset(); }

    Events events_;
};

TEST_F(NodeTest, DrawsByZOrderThenListOrderWithNegativeChildrenBehindTheParent) {
    Node* parent = addDrawn(scene(), "parent", 0);
    Node* top = addDrawn(parent, "top", 5);
    Node* first = addDrawn(parent, "first", 0);
    Node* second = addDrawn(parent, "second", 0);
    addDrawn(parent, "back", -1);
    runFrames();
    EXPECT_THAT(takeEvents(),
                ElementsAre("back draw", "parent draw", "first draw", "second draw", "top draw"));

    parent->swapChildren(first, second);
    top->setZOrder(-2);
    runFrames();
    EXPECT_THAT(takeEvents(),
                ElementsAre("top draw", "back draw", "parent draw", "second draw", "first draw"));
}

TEST_F(NodeTest, ZeroIsATagAndTheFirstOfEqualTagsIsFound) {
    const auto parent = make<Node>();
    parent->addChild(make<Node>());
    EXPECT_EQ(parent->getChildByTag(0), nullptr);
    Node* first = parent->addChild(make<Node>(), 0, 0);
    Node* second = parent->addChild(make<Node>(), 0, 0);
    EXPECT_EQ(parent->getChildByTag(0), first);
    parent->removeChildByTag(0);
    // Must leave the untagged child alone: of three children only the first with tag 0 goes.
    parent->removeChildByTag(-1);
    EXPECT_EQ(parent->getChildByTag(0), second);
    EXPECT_EQ(parent->getChildren().size(), 2u);
}

TEST_F(NodeTest, TurnsClockwiseAboutItsAnchorAndALayerIgnoresTheAnchorForItsPlace) {
    const auto turned = make<Node>();
    turned->setContentSize({100, 40});
    turned->setAnchor({0.5f, 0.5f});
    turned->setPosition({200, 300});
    turned->setScale(2);
    turned->setRotation(90);
    // The point is 50 to the right of the anchor, 100 when scaled by 2; a clockwise quarter turn
    // puts it below, at 300 - 100 = 200.
    EXPECT_LT((turned->toWorld({100, 20}) - Point{200, 200}).length(), 0.01f);
    EXPECT_LT((turned->toLocal({200, 200}) - Point{100, 20}).length(), 0.01f);

    const auto layer = make<Layer>();
    layer->setPosition({10, 0});
    EXPECT_EQ(layer->getBounds(), (Rect{{10, 0}, {640, 960}}));
    // The position is the lower left corner, yet scaling goes about the centre: half of 640 leaves
    // 160 on each side, and 10 + 160 = 170.
    layer->setScale(0.5f);
    EXPECT_EQ(layer->getBounds(), (Rect{{170, 240}, {320, 480}}));
}

TEST_F(NodeTest, IsNotHitWhereAnAncestorIsHiddenOrClipsItAway) {
    Node* frame = show(make<Node>());
    frame->setContentSize({50, 50});
    Node* child = frame->addChild(make<Node>());
    child->setContentSize({100, 100});
    EXPECT_TRUE(child->isHitBy({80, 80}));
    frame->setClipsChildren(true);
    EXPECT_FALSE(child->isHitBy({80, 80}));
    EXPECT_TRUE(child->isHitBy({20, 20}));
    frame->setVisible(false);
    EXPECT_FALSE(child->isHitBy({20, 20}));
}

TEST_F(NodeTest, ARemovedNodeLivesToTheEndOfTheFrame) {
    const Weak<Node> window = show(make<Node>());
    const Weak<Node> child = window->addChild(make<Node>());
    // The timer belongs to a node of the tree it removes. Were that freed at once, the function
    // would be destroyed while it runs.
    child->timers().everyFrame("close", [&] {
        window->removeFromParent();
        EXPECT_EQ(child->getParent(), window.get());
    });
    runFrames();
    EXPECT_FALSE(window || child);
}

TEST_F(NodeTest, EnterAndExitStayPairedWhenTheyChangeTheTree) {
    const auto parent = make<Node>();
    auto* leaver = parent->addChild(node("leaver"));
    auto* victim = parent->addChild(node("victim"));
    // victim goes before its turn and notes nothing. leaver is removed within its own enter, so
    // its exit waits until that has returned, after late has entered, and it gets no entered.
    leaver->hooks["enter"] = [&] {
        victim->removeFromParent();
        leaver->removeFromParent();
        parent->addChild(node("late"))->hooks["exit"] = [&] { parent->removeAllChildren(); };
    };
    show(parent);
    EXPECT_THAT(takeEvents(), ElementsAre("leaver enter", "late enter", "leaver exit", "late entered"));
    parent->removeAllChildren();
    EXPECT_THAT(takeEvents(), ElementsAre("late exit"));
    EXPECT_TRUE(parent->getChildren().empty());
}

TEST_F(NodeTest, NoSiblingIsSkippedOrDrawnTwiceWhenAVisitChangesTheList) {
    auto* first = addDrawn(scene(), "a", 0);
    auto* second = addDrawn(scene(), "b", 0);
    auto* third = addDrawn(scene(), "c", 0);
    addDrawn(scene(), "d", 0);
    // Removing a moves the others up by one in the list; going on by index from b would skip c and
    // draw d.
    second->hooks["draw"] = [&] { first->removeFromParent(); };
    third->hooks["draw"] = [&] { third->removeFromParent(); };
    runFrames();
    EXPECT_THAT(takeEvents(), ElementsAre("a draw", "b draw", "a exit", "c draw", "c exit", "d draw"));
}

TEST_F(NodeTest, ACoveredScenePausesAndAPoppedOneEnds) {
    const auto home = stage("home");
    int ticks = 0;
    home->timers().everyFrame("count", [&] { ++ticks; });
    director().runScene(home);
    runFrames();

    // The lambda ends the local reference, so that only the director holds battle. It is covered
    // before a frame runs and therefore notes no event.
    const Weak<Scene> battle = [&] {
        const auto made = stage("battle");
        director().pushScene(made);
        director().pushScene(stage("result"));
        return Weak<Scene>(made);
    }();
    EXPECT_EQ(runningScene(), home.get());
    runFrames(5);
    EXPECT_EQ(ticks, 1);

    director().popToRootScene();
    runFrames();
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(battle);
    EXPECT_THAT(takeEvents(), ElementsAre("home enter", "home entered", "home exit", "result enter",
                                          "result entered", "result exit", "home enter", "home entered"));
}

TEST_F(NodeTest, DuringASlideBothScenesRun) {
    director().runScene(stage("old"));
    runFrames();
    takeEvents();
    director().replaceScene(stage("new"), 0.5f);
    runSeconds(0.4f);
    // After 0.4 of 0.5 seconds new has entered and old has not yet left; exit and entered come at
    // the end of the slide.
    EXPECT_THAT(takeEvents(), ElementsAre("new enter"));
    runSeconds(0.2f);
    EXPECT_THAT(takeEvents(), ElementsAre("old exit", "new entered"));
}

TEST_F(NodeTest, ASceneMayReplaceItselfAsItEnters) {
    const auto passing = stage("passing");
    passing->hooks["enter"] = [&] { director().replaceScene(stage("next")); };
    director().runScene(passing);
    runFrames(2);
    EXPECT_THAT(takeEvents(), ElementsAre("passing enter", "passing entered", "passing exit", "next enter",
                                          "next entered"));
}

TEST_F(NodeTest, TheDesignAreaIsCentredBetweenBars) {
    director().setSurfaceSize({1000, 480});
    // A height of 480 for 960 gives a scale of 0.5, so 320 of the 1000 are used and (1000 - 320) /
    // 2 = 340 remain on each side. Surface y runs downwards, so its 0 is the world's 960.
    EXPECT_EQ(director().getViewport(), (Rect{{340, 0}, {320, 480}}));
    EXPECT_EQ(director().surfaceToWorld({340, 0}), (Point{0, 960}));
    EXPECT_EQ(director().worldToSurface({640, 0}), (Point{660, 480}));
}

}  // namespace
}  // namespace engine
