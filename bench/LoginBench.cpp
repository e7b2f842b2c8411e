#include "Game/login/view/Zan_SceneLoading.h"
#include "bench/Bench.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/Steps.h"
#include "engine/platform/Files.h"
#include "sandbox/login/AccountBook.h"

namespace {

using desktop::VirtualClock;

/// The version check and the account login each take a round trip. The loading layer then takes one more
/// and a frame for each reply, and finds that it is done only at a tick. A reply that it counts takes two
/// frames, since its manager and the layer each get a copy.
int leastFrames(int loadingReplies) {
    const int roundTrip = VirtualClock::framesIn(sandbox::Sandbox::answerDelaySeconds);
    const int tick = VirtualClock::framesIn(Zan_SceneLoading::tickSeconds);
    const int copies = loadingReplies + Zan_SceneLoading::repliesNeeded;
    const int ticks = (roundTrip + copies + tick - 1) / tick;
    return 2 * (roundTrip + 1) + ticks * tick;
}

int countReplies(const std::filesystem::path& wireLog) {
    return static_cast<int>(std::ranges::count(engine::readFile(wireLog).value_or(""), '<'));
}

/// The time that the player takes over the notice is not counted.
double framesOverTheLeast() {
    const desktop::TemporaryFolder data;
    const std::filesystem::path wireLog = data.path() / "wire.log";
    desktop::mountFolders(LARKVANE_PACKAGE, data.path());
    storeAccount(Account::withPassword("veteran", sandbox::AccountBook::samplePassword));

    desktop::Journey journey({.wireLog = wireLog}, nullptr);
    const auto step = [&journey](const char* text) { runStep(journey, desktop::Line(text)); };
    int frames = 0;
    const auto countFramesOf = [&](const char* text) {
        engine::Timers counter;
        counter.everyFrame("count", [&frames] { ++frames; });
        step(text);
    };
    step("launch");
    step("tap onLoginClicked");
    countFramesOf("expect sent 10101");
    const int loginReplies = countReplies(wireLog);
    countFramesOf("expect window Zan_LoginNotice");
    const int loadingReplies = countReplies(wireLog) - loginReplies;
    step("tap onClickEnterGame");
    countFramesOf("expect window Zan_SceneMain");
    return frames / static_cast<double>(leastFrames(loadingReplies));
}

const bench::Count login("Frames from the first request to the main scene / the least", framesOverTheLeast,
                         1.2);

}  // namespace
