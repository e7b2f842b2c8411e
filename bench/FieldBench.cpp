// A homestead field with every machine growing and the pet at work, as the player sees it.
#include <chrono>

#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "bench/Bench.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/Steps.h"
#include "engine/scene/Director.h"

namespace {

using engine::director;

double runFrame() {
    const auto start = std::chrono::steady_clock::now();
    director().runFrame(desktop::VirtualClock::frameSeconds);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Each frame counts with its best time of several runs, which leaves out the machine's own pauses.
double slowestFrameOverMedian() {
    constexpr int repeats = 5;
    constexpr size_t frames = 600;
    desktop::TemporaryFolder data;
    desktop::mountFolders(LARKVANE_PACKAGE, data.path());
    desktop::Journey journey(desktop::Options{}, nullptr);
    runStep(journey, desktop::Line("start veteran"));

    auto& homeland = *findEntrance<Vey_HomeLandInterface>();
    Vey_HomeSteadData& own = homeland.getSelfHomeStead();
    const uint32_t now = serverTime();
    own.machines.clear();
    for (uint8_t number = 1; number <= Vey_HomeSteadData::machineCount; ++number) {
        own.machines.push_back({.number = number,
                                .seedItemID = static_cast<uint16_t>(24100 + number % 3 + 1),
                                .endSecond = now + 3600u * number,
                                .harvest = 100,
                                .startSecond = now - 60});
    }
    own.information.monsterUID = Zan_GerManager::getInstance()->getGerDataArray().front()->gerID;

    std::vector<double> best(frames, 1e9);
    for (int run = 0; run < repeats; ++run) {
        NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(homeland.createHomeStead(own));
        for (int i = 0; i < 3; ++i) runFrame();
        for (size_t i = 0; i < frames; ++i) best[i] = std::min(best[i], runFrame());
    }
    std::ranges::sort(best);
    return best.back() / best[best.size() / 2];
}

const bench::Count frames("A field of six machines and its pet: the slowest frame / the median",
                          slowestFrameOverMedian, 10);

}  // namespace
