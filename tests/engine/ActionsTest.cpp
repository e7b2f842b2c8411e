/*
 * Checks how actions share out time: when they start, how they pass on what is left of a frame,
 * where they end and how they are undone. Instant calls append letters to a string, so the order
 * of steps can be read from it, while moves and fades are read from the node.
 */
#include "engine/actions/Actions.h"

#include "engine/nodes/ProgressTimer.h"
#include "tests/support/engine/EngineTest.h"

namespace engine::actions {
namespace {

class ActionsTest : public EngineTest {
protected:
    Ref<Action> note(char letter) {
        return call([this, letter] { calls_ += letter; });
    }
    // Hands over all the time as a single frame, so an action must cope with a step longer than
    // itself.
    static void pass(float seconds) { director().runFrame(seconds); }

    Node* node_ = EngineTest::show(make<Node>());
    std::string calls_;
};

TEST_F(ActionsTest, ACallRunsAtTheNextFrameWhereverItWasStarted) {
    Node* other = scene()->addChild(make<Node>());
    node_->runAction(call([&] {
        node_->runAction(note('a'));
        other->runAction(note('b'));
    }));
    other->runAction(delay(10));
    runFrames();
    // The first frame runs the outer call, which starts both notes. Neither may run in that same
    // frame, whether its node is the one being updated or another one that is already busy.
    EXPECT_EQ(calls_, "");
    runFrames();
    EXPECT_EQ(calls_, "ab");
}

TEST_F(ActionsTest, WaitForTheNodeToEnter) {
    const auto node = make<Node>();
    node->runAction(moveBy(1, {10, 0}));
    pass(5);
    scene()->addChild(node);
    // The 5 seconds before the node entered do not count: half of a one-second move by 10 gives 5.
    pass(0.5f);
    EXPECT_EQ(node->getPosition(), (Point{5, 0}));
}

TEST_F(ActionsTest, MovesLandExactlyHoweverTheyAreEased) {
    const Point goal{0.1f, 1234.567f};
    for (const auto& move : {moveTo(0.37f, goal), easeIn(moveTo(0.37f, goal)), easeOut(moveTo(0, goal)),
                             easeInOut(moveTo(0.37f, goal), 3), easeBackOut(moveTo(0.37f, goal))}) {
        // Floats near 77777 lie about 0.008 apart, so adding the distance to this start would miss
        // 0.1. The move has to end on the goal itself, also when it has no length.
        node_->setPosition({-77777.7f, 0.3f});
        node_->runAction(move);
        runSeconds(0.4f);
        EXPECT_EQ(node_->getPosition(), goal);
        EXPECT_EQ(node_->runningActionCount(), 0);
    }
}

TEST_F(ActionsTest, TimeLeftOverPassesToTheNextStep) {
    node_->runAction(sequence(repeat(sequence(delay(0.25f), note('r')), 3), spawn(delay(0.25f), note('s')),
                              speed(moveBy(2, {100, 0}), 2), note('e')));
    // Three delays take 0.75 seconds and the spawn 0.25. The remaining 0.5 goes to the move, which
    // lasts 1 second at double speed and so is half done, at 50.
    pass(1.5f);
    EXPECT_EQ(calls_, "rrrs");
    EXPECT_EQ(node_->getPosition(), (Point{50, 0}));
    pass(0.5f);
    EXPECT_EQ(calls_, "rrrse");
}

// An endless repeat of an instant step would never leave the frame if it took more than one turn
// in it.
TEST_F(ActionsTest, ForeverOfNoLengthTakesOneTurnAFrame) {
    node_->runAction(forever(note('x')));
    runFrames(3);
    EXPECT_EQ(calls_, "xxx");
}

TEST_F(ActionsTest, ATaggedActionIsDoneInsideItsLastCall) {
    std::vector<bool> found;
    const auto look = [&] { return call([&] { found.push_back(node_->getActionByTag(0)); }); };
    node_->runAction(tagged(0, sequence(look(), repeat(sequence(delay(0.1f), look()), 2))));
    runSeconds(1);
    // The looks come at the start, after 0.1 and after 0.2 seconds. The last one is the final
    // step, and by then the tag is no longer found.
    EXPECT_THAT(found, testing::ElementsAre(true, true, false));
}

TEST_F(ActionsTest, OnceStoppedOnlyTheInstantStepsInLineStillRun) {
    node_->runAction(forever(sequence(delay(0.1f), removeSelf(), note('a'), delay(0.1f), note('b'))));
    node_->runAction(note('c'));
    pass(5);
    // The frame is long enough for everything, but the removal lets just the instant note after it
    // run. The next delay ends the sequence, so b is never reached, and c, started on the same
    // node, is dropped.
    EXPECT_EQ(calls_, "a");
}

TEST_F(ActionsTest, TheReverseUndoesIt) {
    const auto there = sequence(easeIn(moveBy(1, {40, 8})), hide(),
                                spawn(scaleBy(1, 2), rotateBy(1, 400), tintBy(1, 0, -255, 0), fadeOut(1)));
    node_->runAction(sequence(there, reverse(there)));
    pass(2);
    EXPECT_EQ(node_->getColor(), (Color{255, 0, 255}));
    EXPECT_FALSE(node_->isVisible());
    pass(1.5f);
    // The way there takes 2 seconds, and the way back begins with the spawn, so at 3.5 the move is
    // half undone. Easing in has covered a quarter at half time, so the mirrored way stands at 10
    // of 40; easing in afresh from the far end would give 30.
    EXPECT_EQ(node_->getPosition(), (Point{10, 2})) << "the way back mirrors the easing";
    EXPECT_EQ(std::tuple(node_->getScaleX(), node_->getRotation(), node_->getOpacity(), node_->isVisible()),
              std::tuple(1, 0, 255, true));
    EXPECT_EQ(node_->getColor(), colors::white);
}

TEST_F(ActionsTest, RotateToTakesTheShorterWayAndProgressStartsWhereTheBarIs) {
    ProgressTimer* bar = scene()->addChild(make<ProgressTimer>());
    bar->setPercentage(20);
    bar->setRotation(350);
    bar->runAction(spawn(progressTo(1, 60), rotateTo(1, 30)));
    pass(0.5f);
    EXPECT_EQ(bar->getPercentage(), 40);
    // From 350 to 30 the shorter way is 40 degrees up through 360. Half of it reaches 370, which
    // reads as 10.
    EXPECT_EQ(bar->getRotation(), 10);
}

}  // namespace
}  // namespace engine::actions
