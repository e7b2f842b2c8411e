// A homestead field with every machine growing and the pet at work, as the player sees it.
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "bench/Bench.h"
#include "bench/Frames.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/Steps.h"

namespace {

// Each run builds the same field afresh and times the same frames, so that frame 40 of one run can
// be compared with frame 40 of the next.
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
        // Machine 1 has an hour left and machine 2 has two, so nothing ripens during the frames.
        // The seeds rotate through three kinds: machines 1, 2 and 3 get 24102, 24103 and 24101.
        own.machines.push_back({.number = number,
                                .seedItemID = static_cast<uint16_t>(24100 + number % 3 + 1),
                                .endSecond = now + 3600u * number,
                                .harvest = 100,
                                .startSecond = now - 60});
    }
    own.information.monsterUID = Zan_GerManager::getInstance()->getGerDataArray().front()->gerID;

    // Declared after the journey, so it is destroyed first and gives the surface back while the
    // game still stands.
    const bench::Drawing drawing;
    bench::FrameTimes times;
    for (int run = 0; run < repeats; ++run) {
        NSGameFunction::CCFunctionInterface::replaceMainSceneLayer(homeland.createHomeStead(own));
        // Three frames pass untimed, which keeps the building of the new field out of the figures.
        for (int i = 0; i < 3; ++i) bench::runFrame();
        times.run(frames);
    }
    return times.slowestOverMedian();
}

const bench::Count frames("A field of six machines and its pet: the slowest frame / the median",
                          slowestFrameOverMedian, 3);

}  // namespace
