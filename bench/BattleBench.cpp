// Six against six, on the main scene of a player who has logged in.
#include "Game/battle/data/FightOutcome.h"
#include "Game/battle/view/scenes/Vey_LayerFightScene.h"
#include "bench/Bench.h"
#include "bench/Frames.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/Steps.h"
#include "engine/scene/Director.h"
#include "tests/battle/SampleFights.h"

namespace {

using engine::director;

class Battles {
public:
    Battles() {
        desktop::mountFolders(LARKVANE_PACKAGE, data_.path());
        journey_.emplace(desktop::Options{}, nullptr);
        runStep(*journey_, desktop::Line("start veteran"));
    }

    /// The frames' times, from the entrance to the end of the fight.
    std::vector<double> play(size_t skipAfterFrames = SIZE_MAX) {
        startBattle(FightKind::none, {samples::pitchedBattle()});
        bench::runFrame();
        auto& battle = dynamic_cast<Vey_LayerFightScene&>(*engine::runningScene()->getChildren().front());
        std::vector<double> times;
        while (!battle.isOver() && times.size() < skipAfterFrames) {
            times.push_back(bench::runFrame());
        }
        battle.onMainOver();
        leaveBattle();
        // The server has stood still meanwhile, and unanswered heartbeats would end the connection.
        journey_->wait(1);
        journey_->waitForReplies();
        return times;
    }

private:
    desktop::TemporaryFolder data_;
    std::optional<desktop::Journey> journey_;
};

double slowestFrameOverMedian() {
    constexpr int repeats = 25;
    Battles battles;
    const bench::Drawing drawing;
    bench::FrameTimes times;
    for (int i = 0; i < repeats; ++i) times.add(battles.play());
    return times.slowestOverMedian();
}

/// The first battle of a process, after the game has loaded and drawn the main scene, as a player's first
/// fight is.
std::vector<double> timeFirstBattle() {
    const bench::Drawing drawing;
    Battles battles;
    return battles.play();
}

/// Every tenth is played out, and the others are skipped, each later than the last.
double objectsLeftOver() {
    constexpr size_t count = 200;
    Battles battles;
    // An empty scene to come back to: the main one makes and drops objects of its own as time passes.
    director().pushScene(make<Scene>());
    battles.play();
    const int before = engine::Object::liveCount();
    for (size_t i = 1; i <= count; ++i) battles.play(i % 10 == 0 ? SIZE_MAX : 5 * i);
    return std::abs(engine::Object::liveCount() - before);
}

const bench::Count frames("Six against six: the slowest frame / the median", slowestFrameOverMedian, 3);
const bench::FirstFrames first("Six against six, a process's first: the slowest frame / the median",
                               timeFirstBattle, 3);
const bench::Count objects("200 battles: objects more or fewer than before", objectsLeftOver, 0);

}  // namespace
