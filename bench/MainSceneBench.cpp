// What the main scene costs while the player comes and goes, or does nothing.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "Common/net/AccountMessages.h"
#include "bench/Bench.h"
#include "bench/EveryWindow.h"
#include "bench/Frames.h"
#include "bench/Playing.h"
#include "desktop/headless/Screenshot.h"
#include "desktop/headless/VirtualClock.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"

namespace {

double countObjectsLeftByVisits() {
    constexpr int visits = 100;
    bench::Playing game;
    game.step("start veteran");
    const bench::Rest home(game.journey());
    const auto countAtRest = [&] {
        game.step("wait 5");
        engine::purgeUnusedPictures();
        return engine::Object::liveCount();
    };
    int left = 0;
    for (const bench::WindowOpener& window : bench::everyWindow()) {
        const auto visit = [&] {
            window.open();
            game.journey().waitForReplies();
            home.restore();
        };
        visit();
        const int before = countAtRest();
        for (int round = 0; round < visits; ++round) visit();
        const int more = countAtRest() - before;
        if (more > 0) fmt::print("    {} after {}\n", more, window.name);
        left += std::max(more, 0);
    }
    return left;
}

double countIdleRequests() {
    bench::Playing game;
    game.step("start veteran");
    game.step("wait 5");
    game.journey().forgetRequests();
    game.journey().wait(600);
    int others = 0;
    for (const sandbox::SeenRequest& request : game.journey().requests()) {
        if (request.id == AccountHeart::id) continue;
        fmt::print("    request {}\n", request.id);
        ++others;
    }
    return others;
}

struct Played {
    int frames = 0;
    int drawn = 0;
};

/// Plays that many frames' time as the host runs it: each frame drawn only when it would differ from the
/// last, and the host asleep until the next is due or a display's beat has passed, a second at most.
Played playAsTheHost(bench::Playing& game, int playFrames) {
    using desktop::VirtualClock;
    Played played;
    for (int time = 0; time < playFrames; ++played.frames) {
        const float due = std::min(game.journey().host().secondsToNextFrame(), 1.f);
        const int length = std::max(static_cast<int>(std::ceil(due / VirtualClock::frameSeconds)), 1);
        game.journey().runFrame(length);
        played.drawn += engine::director().drewNewFrame();
        time += length;
    }
    return played;
}

/// A window where nothing moves, as the host runs it: each frame drawn only when it would differ from the
/// last, and the host asleep until the next is due or a display's beat has passed, whichever is later. The
/// frames' CPU time over their time of play, in per cent of one core. The host's waiting and the display's
/// work come on top of it, so the limit leaves them most of the five per cent that a still window may take.
double perCentOfACoreAtAStillWindow() {
    using desktop::VirtualClock;
    bench::Playing game;
    game.step("start veteran");
    game.step("tap node_email");
    game.step("expect text \"竞技场排名奖励\"");
    game.journey().waitForReplies();
    const bench::Drawing drawing;
    engine::director().setDrawsOnlyChanges(true);
    game.step("wait 1");
    const int playFrames = VirtualClock::framesIn(10);
    const double start = bench::threadSeconds();
    const auto [frames, drawn] = playAsTheHost(game, playFrames);
    const double seconds = bench::threadSeconds() - start;
    engine::director().setDrawsOnlyChanges(false);
    fmt::print("    the mail list: {} frames in 10 s ({} at sixty a second), {} drawn, in {:.3f} s of CPU\n",
               frames, playFrames, drawn, seconds);
    return 100 * seconds / (playFrames * VirtualClock::frameSeconds);
}

/// Every window at rest, as the host runs it: one that draws frames while what it shows stays the same to the
/// pixel keeps a still screen busy for nothing. A window that moves (a cartoon, a countdown) draws, and its
/// two pictures differ.
double countWindowsDrawingForNothing() {
    using desktop::VirtualClock;
    bench::Playing game;
    game.step("start veteran");
    const bench::Rest home(game.journey());
    const bench::Drawing drawing;
    int busy = 0;
    for (const bench::WindowOpener& window : bench::everyWindow()) {
        window.open();
        game.journey().waitForReplies();
        game.step("wait 2");
        engine::director().setDrawsOnlyChanges(true);
        const engine::Image before = desktop::takeScreenshot();
        // Not a whole second, so that a cartoon of one second's round is not taken for a still one.
        const Played played = playAsTheHost(game, VirtualClock::framesIn(1.3f));
        const engine::Image after = desktop::takeScreenshot();
        engine::director().setDrawsOnlyChanges(false);
        const bool same = before.pixels.size() == after.pixels.size() &&
                          std::memcmp(before.pixels.data(), after.pixels.data(),
                                      before.pixels.size() * sizeof(engine::Pixel)) == 0;
        if (same && played.drawn > 0) {
            fmt::print("    {}: {} of {} frames drawn, the same picture\n", window.name, played.drawn,
                       played.frames);
            ++busy;
        }
        home.restore();
    }
    return busy;
}

double residentPages() {
    double all = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> all >> resident;
    return resident;
}

/// The sandbox runs in this process and counts as the game's.
double compareResidentMemory() {
    engine::director().setSurfaceSize({640, 960});
    engine::director().setDesignSize({640, 960});
    // One dot, since a software driver maps most of itself only when it first compiles a shader.
    const auto scene = engine::make<engine::Scene>();
    scene->addChild(engine::make<engine::Sprite>(
        engine::make<engine::SpriteFrame>(engine::make<engine::Texture>(engine::Image(2, 2)))));
    engine::director().runScene(scene);
    desktop::takeScreenshot();
    const double empty = residentPages();
    engine::director().reset();

    bench::Playing game;
    game.step("start veteran");
    const bench::Rest home(game.journey());
    for (const bench::WindowOpener& window : bench::everyWindow()) {
        window.open();
        game.journey().waitForReplies();
        desktop::takeScreenshot();
        home.restore();
    }
    game.step("wait 5");
    engine::purgeUnusedPictures();
    desktop::takeScreenshot();
    const double resident = residentPages();
    const double pageMegabytes = double(sysconf(_SC_PAGESIZE)) / (1 << 20);
    fmt::print("    {:.1f} MB against {:.1f} MB\n", resident * pageMegabytes, empty * pageMegabytes);
    return resident / empty;
}

const bench::Count visits("Objects left by opening and closing every window 100 times",
                          countObjectsLeftByVisits, 0);
const bench::Count idle("Requests other than heartbeats in ten idle minutes", countIdleRequests, 0);
const bench::Count still("A still window's frames: per cent of one core", perCentOfACoreAtAStillWindow, 1);
const bench::Count stillEverywhere("Windows at rest that draw the same picture again",
                                   countWindowsDrawingForNothing, 0);
const bench::Count memory("(Main scene after every window / one GL dot) resident memory",
                          compareResidentMemory, 1.3);

}  // namespace
