#include "Game/login/view/Zan_SceneLoading.h"
#include "bench/Bench.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/Steps.h"
#include "engine/platform/Files.h"
#include "sandbox/login/AccountBook.h"

namespace {

using desktop::VirtualClock;

/// The version check, the account login, the initial data, and the arena list that follows the role.
constexpr int roundTrips = 4;

size_t countReplies(const std::filesystem::path& wireLog) {
    return std::ranges::count(engine::readFile(wireLog).value_or(""), '<');
}

/// The notice's button is pressed by a player, who is not counted: what follows it is.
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
    countFramesOf("expect window Zan_LoginNotice");
    const size_t replies = countReplies(wireLog);
    step("tap onClickEnterGame");
    countFramesOf("expect window Zan_SceneMain");

    const int waits = roundTrips * VirtualClock::framesIn(sandbox::Sandbox::answerDelaySeconds) +
                      VirtualClock::framesIn(Zan_SceneLoading::tickSeconds);
    return frames / static_cast<double>(replies + waits);
}

const bench::Count login("Frames from the first request to the main scene / the least", framesOverTheLeast,
                         1.2);

}  // namespace
