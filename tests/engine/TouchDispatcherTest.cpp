/*
 * Sends touches to layers and checks who is told of which phase, and in what order. Listeners
 * write compact notes into one string of the fixture, so "a+0 a!0 " reads as finger 0 beginning on
 * "a" and then being cancelled. Tests choose priority and swallowing through listen(), then send
 * single phases or a whole tap.
 */
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

/// Claims every touch, and notes its name with the phase's sign and the finger.
class Listener : public Layer {
public:
    Listener(char name, std::string& notes) : name_(name), notes_(notes) {}

    // Noted before onBegan runs, so a cancel that the callback sets off is listed after the "+".
    bool onTouchBegan(const Touch& touch) override {
        note('+', touch);
        if (onBegan) onBegan();
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note('>', touch); }
    void onTouchEnded(const Touch& touch) override { note('-', touch); }
    void onTouchCancelled(const Touch& touch) override { note('!', touch); }

    std::function<void()> onBegan;
    Touch last;

private:
    void note(char phase, const Touch& touch) {
        notes_ += std::string{name_, phase} + std::to_string(touch.id) + " ";
        last = touch;
    }

    char name_;
    // Belongs to the fixture, so the notes outlast a listener that is removed.
    std::string& notes_;
};

class TouchDispatcherTest : public EngineTest {
protected:
    Listener* listen(char name, int priority, bool swallows = true) {
        const auto layer = make<Listener>(name, notes_);
        layer->setTouchPriority(priority);
        layer->setSwallowsTouches(swallows);
        layer->setTouchEnabled(true);
        return show(layer);
    }

    std::string notes_;
};

TEST_F(TouchDispatcherTest, GoesByPriorityThenLatestFirstUntilSwallowed) {
    listen('a', -128, false);
    // The z order has no say: at one priority the latest goes first, so "d" and then "c", which
    // swallows the touch before "b" and "e".
    listen('b', 0)->setZOrder(100);
    listen('c', 0);
    listen('d', 0, false);
    listen('e', 1);
    tap({5, 5});
    EXPECT_EQ(notes_, "a+0 d+0 c+0 a-0 d-0 c-0 ");
}

TEST_F(TouchDispatcherTest, FollowsTwoFingersApart) {
    Listener* layer = listen('a', 0);
    // Two fingers are followed at a time, so finger 2 leaves no note, here or at its end.
    for (int id : {0, 1, 2}) touch(TouchPhase::began, {10.f * id, 0}, id);
    touch(TouchPhase::moved, {20, 0}, 1);
    touch(TouchPhase::ended, {30, 0}, 1);
    // Finger 1 began at 10, moved to 20 and ended at 30.
    EXPECT_EQ(std::tuple(layer->last.start.x, layer->last.previous.x, layer->last.location.x),
              std::tuple(10, 20, 30));
    touch(TouchPhase::ended, {}, 2);
    touch(TouchPhase::cancelled, {}, 0);
    EXPECT_EQ(notes_, "a+0 a+1 a>1 a-1 a!0 ");
}

TEST_F(TouchDispatcherTest, ALayerThatLeavesIsCancelledAndOneThatComesWaitsForTheNextTouch) {
    Listener* removed = listen('a', 1);
    Listener* leaver = listen('b', 0, false);
    // Both leave while "b" is being told. "a" has not been offered the touch and hears nothing,
    // "b" gets its cancel, and "c" sees neither the move nor the end of a touch it did not begin.
    leaver->onBegan = [&] {
        removed->removeFromParent();
        leaver->removeFromParent();
        listen('c', 2);
    };
    touch(TouchPhase::began, {});
    touch(TouchPhase::moved, {1, 1});
    touch(TouchPhase::ended, {1, 1});
    EXPECT_EQ(notes_, "b+0 b!0 ");
}

TEST_F(TouchDispatcherTest, ALostEndOrAStopCancelsTheTouch) {
    listen('a', 0);
    touch(TouchPhase::began, {});
    // The same finger begins again without an end, so the first touch is cancelled before the new
    // one starts.
    touch(TouchPhase::began, {});
    director().stop();
    touch(TouchPhase::ended, {});
    EXPECT_EQ(notes_, "a+0 a!0 a+0 a!0 ");
}

/// A window of thousands of rows, each a control, comes and goes in a moment: the rows register one by one.
TEST_F(TouchDispatcherTest, ThousandsOfRowsComeAndGoWithinAFrame) {
    constexpr int rows = 10'000;
    const auto list = make<Layer>();
    std::vector<Listener*> listeners;
    for (int row = 0; row < rows; ++row) {
        const auto layer = list->addChild(make<Listener>('r', notes_));
        layer->setSwallowsTouches(false);
        layer->setTouchEnabled(true);
        listeners.push_back(layer);
    }
    const auto start = std::chrono::steady_clock::now();
    show(list);
    // Reorders the rows one by one; a pass over the whole list for each would add up to 10,000 *
    // 10,000 = 100 million visits.
    for (Listener* layer : listeners) layer->setTouchPriority(1);
    listen('a', 0);
    // Half of the rows leave singly, the rest together with their parent.
    for (Listener* layer : listeners | std::views::take(rows / 2)) layer->setTouchEnabled(false);
    list->removeFromParent();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    tap({5, 5});
    EXPECT_EQ(notes_, "a+0 a-0 ");
}

}  // namespace
}  // namespace engine
