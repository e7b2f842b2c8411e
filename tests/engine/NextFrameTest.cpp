// When the next frame is due, as a host that sleeps between frames reads it.
#include <limits>
#include <thread>

#include "desktop/headless/Screenshot.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/render/Renderer.h"
#include "engine/scene/NextFrame.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr float never = std::numeric_limits<float>::infinity();

/// A still scene on a screen that keeps what it was last given, as the desktop window and the app draw.
class NextFrameTest : public EngineTest {
protected:
    NextFrameTest() {
        setScreen({120, 120});
        EXPECT_TRUE(desktop::drawOffscreen());
        director().setDrawsOnlyChanges(true);
        label_->setPosition({60, 60});
        runFrames(2);
    }
    ~NextFrameTest() override {
        director().setDrawsOnlyChanges(false);
        renderer().setDrawing(false);
    }

    static float due() { return secondsToNextFrame(); }

    Label* label_ = show(make<Label>("Ab", 14));
};

TEST_F(NextFrameTest, AStillSceneAsksForAFrameOnlyWhenATimerIsDue) {
    int watched = 0;
    watch(scene()->timers(), "follows", [&] { ++watched; });
    runFrame();
    EXPECT_EQ(due(), never) << "a watch brings no frame";

    int calls = 0;
    scene()->timers().every("counts", 0.5f, [&] { ++calls; });
    runFrame();
    EXPECT_NEAR(due(), 0.5f - frameSeconds, 1e-4f);
    director().runFrame(0.2f);
    EXPECT_NEAR(due(), 0.3f - frameSeconds, 1e-4f);
    director().runFrame(due());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(due(), 0) << "the frame after a timer's call";
    runFrame();
    EXPECT_NEAR(due(), 0.5f - frameSeconds, 1e-4f);

    // In the time of the frames: a game at twice the speed reaches its timer in half the seconds.
    director().setTimeScale(2);
    EXPECT_NEAR(due(), 0.5f - frameSeconds, 1e-4f);
    runFrame();
    EXPECT_NEAR(due(), (0.5f - 3 * frameSeconds) / 2, 1e-4f);
    director().setTimeScale(1);

    askForFrame(0.1f);
    EXPECT_NEAR(due(), 0.1f, 1e-6f);
    EXPECT_EQ(watched, 6) << "a watch runs in every frame that comes";
}

TEST_F(NextFrameTest, WhatMovesRunsOrComesBringsTheNextFrameAtOnce) {
    Timers timers;
    const Point somewhere{30, 30};
    const std::tuple<const char*, std::function<void()>, std::function<void()>> cases[] = {
        {"a label's text", [&] { label_->setText("Ac"); }, {}},
        {"a timer that runs once", [&] { timers.once("once", 0, [] {}); }, {}},
        {"an action", [&] { label_->runAction(actions::moveBy(0.2f, {5, 0})); }, {}},
        {"an action that moves nothing", [&] { label_->runAction(actions::delay(0.2f)); }, {}},
        {"a timer of every frame", [&] { timers.everyFrame("every", [] {}); },
         [&] { timers.cancel("every"); }},
        {"a finger held down", [&] { touch(TouchPhase::began, somewhere); },
         [&] { touch(TouchPhase::ended, somewhere); }},
        {"work posted from another thread", [] { std::thread([] { post([] {}); }).join(); }, {}},
        {"a wake from another thread", [] { std::thread(wakeHost).join(); }, {}},
        {"a change that only a watch sees", [] { askForFrame(); }, {}},
    };
    for (const auto& [name, start, end] : cases) {
        ASSERT_EQ(due(), never) << name;
        start();
        // Either to wake the host before the frame, or after it.
        const float before = due();
        runFrame();
        EXPECT_EQ(std::min(before, due()), 0) << name;
        runFrames(20);
        if (end) {
            EXPECT_EQ(due(), 0) << name << " keeps the frames coming";
            end();
        }
        EXPECT_TRUE(runUntil([] { return due() == never; }, 1)) << name;
    }
}

}  // namespace
}  // namespace engine
