/*
 * Steps the director through frames of chosen length and checks when timers, posted work and
 * notifications reach their callbacks, along with local time and random numbers. Callbacks count
 * or append to a string, which shows how often and in what order they ran. Several of them
 * schedule, cancel or destroy while they are being run, and the expected strings fix what that
 * means for the current frame and the next.
 */
#include "engine/scene/Timers.h"

#include <thread>

#include "engine/core/Clock.h"
#include "engine/core/Notifications.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using TimersTest = EngineTest;

TEST_F(TimersTest, SchedulingAgainNeitherDoublesNorDelaysAnInterval) {
    Timers timers;
    int calls = 0;
    for (int frame = 0; frame < 100; ++frame) {
        // The same name keeps the running interval: a restart in each frame would never reach 0.25
        // s in steps of 0.1 s. 100 frames make 10 s, so 40 calls.
        timers.every("count", 0.25f, [&] { ++calls; });
        director().runFrame(0.1f);
    }
    EXPECT_EQ(calls, 40);
    director().runFrame(30);
    director().runFrame(0.01f);
    EXPECT_EQ(calls, 41) << "laps lost in a long frame are not made up";
}

TEST_F(TimersTest, RunInTheOrderOfSchedulingAndNewOnesWaitForTheNextFrame) {
    Timers first, second;
    std::string calls;
    // Scheduled first, so it runs first although its set was made second. "c" is cancelled before
    // its turn, and "d" waits a frame in spite of its delay of 0: the frames give "ab", "bd" and
    // "b".
    second.everyFrame("a", [&] {
        calls += 'a';
        first.cancel("c");
        second.cancelAll();
        first.once("d", 0, [&] { calls += 'd'; });
    });
    first.everyFrame("b", [&] { calls += 'b'; });
    first.everyFrame("c", [&] { calls += 'c'; });
    runFrames();
    EXPECT_EQ(calls, "ab");
    runFrames(2);
    EXPECT_EQ(calls, "abbdb");
}

TEST_F(TimersTest, ACallbackMayRearmOrDestroyItsSet) {
    auto timers = std::make_unique<Timers>();
    int calls = 0;
    std::function<void()> rearm = [&] {
        EXPECT_FALSE(timers->isScheduled("again"));
        timers->once("again", 0.1f, rearm);
        // Destroys the set from inside its own callback, together with the timer armed just above.
        if (++calls == 3) timers.reset();
    };
    timers->once("again", 0.1f, rearm);
    runSeconds(1);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimersTest, ThoseOfANodeRunOnlyWhileItIsOnTheScene) {
    const auto node = make<Node>();
    int ticks = 0;
    node->timers().everyFrame("count", [&] { ++ticks; });
    // The first removal keeps the timer, which ticks again in the second round; the second removal
    // drops it, so the third round adds nothing.
    for (const Cleanup cleanup : {Cleanup::no, Cleanup::yes, Cleanup::yes}) {
        runFrames(5);
        show(node);
        runFrames();
        node->removeFromParent(cleanup);
    }
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimersTest, FollowTheTimeScaleAndStopWithTheDirector) {
    Timers timers;
    float passed = 0;
    timers.everyFrame("sum", [&](float seconds) { passed += seconds; });
    director().setTimeScale(3);
    director().runFrame(0.5f);
    director().stop();
    // The frame before gave 0.5 * 3 = 1.5; after stop() this one adds nothing.
    director().runFrame(0.5f);
    EXPECT_EQ(passed, 1.5f);
}

TEST_F(TimersTest, PostedWorkRunsAtTheNextFrame) {
    int done = 0;
    // The inner work is posted while the outer runs, so it takes one frame more.
    std::thread([&] { post([&] { post([&] { ++done; }), ++done; }); }).join();
    EXPECT_EQ(done, 0);
    runFrames();
    EXPECT_EQ(done, 1);
    runFrames();
    EXPECT_EQ(done, 2);
}

using NotificationsTest = EngineTest;

TEST_F(NotificationsTest, ObserversMayComeAndGoDuringOne) {
    auto first = make<Node>(), leaving = make<Node>(), dying = make<Node>(), coming = make<Node>();
    std::string heard;
    observe(first, "chosen", [&] { heard += "replaced "; });
    // The same node and name again, so this replaces the observer above. It silences two nodes
    // before their turn, while the one it adds first hears the next "chosen".
    observe(first, "chosen", [&](std::string_view payload) {
        stopObserving(leaving, "chosen");
        dying = nullptr;
        observe(coming, "chosen", [&] { heard += "new "; });
        heard += std::string(payload) + " ";
    });
    observe(leaving, "chosen", [&] { heard += "left "; });
    observe(dying, "chosen", [&] { heard += "dead "; });

    notify("chosen", "1");
    notify("other", "2");
    notify("chosen", "3");
    EXPECT_EQ(heard, "1 3 new ");
}

using ClockTest = EngineTest;

TEST_F(ClockTest, LocalTimeFollowsTheGivenZoneAndCarriesOver) {
    setTimeZone(8 * 3600);
    std::tm time = localTime(16 * 3600);
    EXPECT_EQ(std::pair(time.tm_mday, time.tm_hour), std::pair(2, 0));
    // Hour 25 on the 2nd is 01:00 on the 3rd: 49 hours in local time, 41 after taking off the
    // zone's 8.
    time.tm_hour = 25;
    EXPECT_EQ(fromLocalTime(time), 41 * 3600);
}

TEST_F(ClockTest, RandomNumbersReachBothEnds) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(randomInt(-1, 1));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

}  // namespace
}  // namespace engine
