// A Dragon war's map with twenty aircraft in flight, as the player sees it; and a Galactica war played from
// the town to its end and back, for what it leaves behind.
#include "Game/raids/data/Vey_DragonManager.h"
#include "Game/raids/view/dragon/DragonWindows.h"
#include "bench/Bench.h"
#include "bench/Frames.h"
#include "bench/Playing.h"
#include "engine/core/Object.h"

namespace {

double slowestFrameOverMedian() {
    constexpr int repeats = 5;
    constexpr size_t frames = 600;
    bench::Playing game;
    game.step("start veteran");
    game.step("push dragon-war-crowd");
    game.step("tap onDragonClick");
    game.step("expect window Vey_LayerDragonMain");
    const bench::Drawing drawing;
    bench::FrameTimes times;
    for (int run = 0; run < repeats; ++run) {
        showDragonMap();
        for (int i = 0; i < 3; ++i) bench::runFrame();
        times.run(frames);
    }
    return times.slowestOverMedian();
}

const bench::Count frames("A Dragon map with 20 aircraft in flight: the slowest frame / the median",
                          slowestFrameOverMedian, 3);

/// The town once more after a whole war: its ships sailed, boarded and landed, and its statistics shown.
double objectsAfterAGalacticaWar() {
    bench::Playing game;
    game.step("start veteran");
    game.step("wait 1");
    const int before = engine::Object::liveCount();
    for (const std::string_view step :
         {"push galactica-war", "tap m_pFlyNode", "tap onGalacticaClick",
          "expect window Vey_LayerGalacticaMain", "expect no window Vey_LayerGalacticaOpen", "wait 12",
          "tap onDetailClick in \"大型舰\"", "tap \"前往\"", "wait 20", "tap \"进入\"", "wait 40",
          "push galactica-war-end", "wait 3", "expect window Vey_LayerGalaticaChat", "tap onCloseClick",
          "expect no window Vey_LayerGalaticaChat", "wait 30"})
        game.step(step);
    return std::abs(engine::Object::liveCount() - before);
}

const bench::Count galacticaObjects("A Galactica war played to its end: objects more or fewer than before it",
                                    objectsAfterAGalacticaWar, 50);

}  // namespace
