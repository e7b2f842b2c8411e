// Every window that the game opens, under a hostile server. Each is opened as the benchmarks open it, and
// then the ids that it listens to get each prefix of a real reply, values at the edges and noise; pushes
// come that nobody asked for; the player is logged out at any moment. What the home page and the managers
// listen to is attacked in the same way with the home page open.
#include "engine/scene/Director.h"
#include "tests/windows/HostileServer.h"

namespace hostile {
namespace {

/// A test whose work is shared out among N cases, which run side by side.
template <int N>
class Shared : public HostileServer, public testing::WithParamInterface<int> {
public:
    static constexpr int shares = N;

protected:
    /// This case's part of every window that the game opens.
    static std::vector<bench::WindowOpener> windowShare() {
        return shareOf(bench::everyWindow(), GetParam(), N);
    }
};

class HostileWindows : public Shared<12> {};

TEST_P(HostileWindows, AnyReplyToAnOpenWindowIsSurvived) {
    forEachWindow(windowShare(), [this](const bench::WindowOpener&) {
        for (const MessageId id : windowIds()) attack(id);
        // What the managers hear, the windows hear of from them: a garbled reply for each, and a few
        // attacked as the window's own are.
        constexpr int managerIdsAttacked = 4;
        const std::vector<MessageId> ids = allIds();
        for (const MessageId id : ids) deliver(id, garbled(id));
        for (int attacked = 0; attacked < managerIdsAttacked; ++attacked) attack(dice_.pick(ids));
    });
}

/// The ids that a window listens to beside a manager or the home page, attacked in full while the window is
/// open. A window redraws after each, and some replies are long, so these have shares of their own.
class HostileWindowsBesideManagers : public Shared<24> {};

TEST_P(HostileWindowsBesideManagers, AnyReplyThatAWindowHearsBesideAManagerIsSurvived) {
    forEachWindow(windowShare(), [this](const bench::WindowOpener&) {
        const std::vector<MessageId> own = windowIds();
        for (const MessageId id : screenIds()) {
            if (std::ranges::find(own, id) == own.end()) attack(id);
        }
    });
}

TEST_P(HostileWindows, AClosedWindowHearsNothing) {
    forEachWindow(windowShare(), [this](const bench::WindowOpener&) {
        const std::vector<MessageId> ids = windowIds();
        // Queued while it was open, delivered once it has gone.
        for (const MessageId id : ids) {
            for (const Bytes& sample : samplesOf(id))
                SocketClient::getInstance()->receive({id, SerBuffer(sample)});
        }
        home_->restore();
        for (const MessageId id : ids) {
            for (const Bytes& sample : samplesOf(id)) deliver(id, sample);
        }
    });
}

/// Each window meets pushes in their real shape, a few of them, and some meet a forced logout at a moment
/// of the replies; the reconnect's loading scene then gets replies of every kind as it fills the managers.
/// The windows go in shares, each through one game, since what a window leaves behind is part of what the
/// next one meets.
class HostileSessions : public Shared<12> {};

TEST_P(HostileSessions, PushesAndAForcedLogoutAtAnyMomentAreSurvived) {
    constexpr int pushesPerWindow = 4;
    constexpr int logoutEvery = 8;
    std::vector<std::string> pushes = journey_.sandbox().pushNames();
    std::erase_if(pushes,
                  [](const std::string& name) { return name == "logged-in-elsewhere" || name == "banned"; });
    size_t nextPush = GetParam() * pushesPerWindow;
    int windowsSeen = 0;
    forEachWindow(windowShare(), [&](const bench::WindowOpener&) {
        for (int push = 0; push < pushesPerWindow; ++push) {
            journey_.sandbox().push(pushes[nextPush++ % pushes.size()]);
            journey_.waitForReplies();
        }
        if (++windowsSeen % logoutEvery == 0) {
            const std::vector<MessageId> ids = windowIds();
            const int before = dice_.below(ids.size() + 1);
            for (int index = 0; index < before; ++index) deliver(ids[index], garbled(ids[index]));
            logOutAndBackIn(dice_.between(0, 3));  // 3 is a reason that this game does not know.
        }
    });
}

/// Those that replace the scene, above all the fights, get replies for all that listens, frame by frame.
class HostileScenes : public Shared<6> {};

TEST_P(HostileScenes, RepliesDuringAFightOrAnotherSceneAreSurvived) {
    constexpr int frames = 60;
    const std::vector<bench::WindowOpener> windows = windowShare();
    const Scene* home = engine::runningScene();
    std::vector<std::string> scenes;
    forEachWindow(windows, [&](const bench::WindowOpener& window) {
        if (engine::runningScene() == home) return;
        scenes.push_back(window.name);
        for (int frame = 0; frame < frames; ++frame) {
            deliverAnywhere();
            journey_.runFrame();
        }
    });
    // The fights that must be among them, wherever they fall.
    for (const char* fight : {"Zan_SceneGame", "Vey_GroupPvpFightScene"}) {
        if (std::ranges::find(windows, fight, &bench::WindowOpener::name) != windows.end())
            EXPECT_THAT(scenes, testing::Contains(fight));
    }
}

/// What the managers and the home page listen to, each attacked in full with the home page open.
class HostileHome : public Shared<6> {};

TEST_P(HostileHome, AnyReplyToTheHomePageIsSurvived) {
    for (const MessageId id : shareOf(homeIds(), GetParam(), shares)) {
        attack(id);
        // A reply may have opened something over the home page, or left it for another scene.
        if (!SocketClient::isAlive()) break;
        goHome();
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shares, HostileWindows, testing::Range(0, HostileWindows::shares));
INSTANTIATE_TEST_SUITE_P(Shares, HostileWindowsBesideManagers,
                         testing::Range(0, HostileWindowsBesideManagers::shares));
INSTANTIATE_TEST_SUITE_P(Shares, HostileSessions, testing::Range(0, HostileSessions::shares));
INSTANTIATE_TEST_SUITE_P(Shares, HostileScenes, testing::Range(0, HostileScenes::shares));
INSTANTIATE_TEST_SUITE_P(Shares, HostileHome, testing::Range(0, HostileHome::shares));

}  // namespace hostile
