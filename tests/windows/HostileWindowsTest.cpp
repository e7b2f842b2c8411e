// Every window that the game opens, under a hostile server. Each is opened as the benchmarks open it, and
// then the ids that it listens to get each prefix of a real reply, values at the edges and noise; pushes
// come that nobody asked for; the player is logged out at any moment. The sanitizers, the bounded waits
// and the game's coming back to its home page do the judging.
#include "Common/net/AccountMessages.h"
#include "Common/net/SocketClient.h"
#include "Game/player/data/RoleMessages.h"
#include "bench/EveryWindow.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/Steps.h"
#include "desktop/journey/playJourney.h"
#include "desktop/monkey/Dice.h"
#include "desktop/monkey/garble.h"
#include "engine/scene/Director.h"

namespace {

using Bytes = std::vector<uint8_t>;
using sandbox::Sandbox;

constexpr uint8_t edgeBytes[] = {0x00, 0x7F, 0x80, 0xFF};

class HostileServer : public testing::Test {
protected:
    HostileServer() {
        journey_.sandbox().setTampering([this](MessageId id, Bytes& fields) { keep(id, fields); });
        step("start veteran");
        comeHome();
    }

    void step(std::string_view line) { runStep(journey_, desktop::Line(line)); }

    /// Opens each window as its opener does, answers what it asks and hands it to the attack. A step that
    /// cannot be done, since the game does not come back, ends the test.
    void forEachWindow(const std::vector<bench::WindowOpener>& windows,
                       const std::function<void(const bench::WindowOpener&)>& attack) {
        for (const bench::WindowOpener& window : windows) {
            SCOPED_TRACE(window.name);
            try {
                window.open();
                journey_.waitForReplies();
                attack(window);
                goHome();
            } catch (const desktop::Failure& failure) {
                desktop::reportScreen(journey_);
                FAIL() << window.name << ": " << failure.what();
            }
        }
    }

    /// Closes whatever is open, and waits for the home page's replies.
    void goHome() {
        journey_.waitForReplies();
        home_->restore();
    }

    /// Takes the home page as it is now as the one to come back to.
    void comeHome() {
        home_.emplace(journey_);
        homeIds_.clear();
        for (const MessageId id : SocketClient::getInstance()->registeredIds()) homeIds_.insert(id);
    }

    /// The ids that something on the screen listens to and the home page does not.
    std::vector<MessageId> windowIds() const {
        std::vector<MessageId> ids;
        for (const MessageId id : SocketClient::getInstance()->registeredIds()) {
            if (!homeIds_.contains(id)) ids.push_back(id);
        }
        return ids;
    }

    /// Every id that anything listens to, but the forced logout, which has its own case.
    static std::vector<MessageId> allIds() {
        std::vector<MessageId> ids = SocketClient::getInstance()->registeredIds();
        std::erase(ids, AccountKick::id);
        return ids;
    }

    /// The real replies seen so far under the id, or an empty one when none came.
    std::vector<Bytes> samplesOf(MessageId id) const {
        const auto found = samples_.find(id);
        return found == samples_.end() ? std::vector<Bytes>{{}} : found->second;
    }

    /// Delivers it at once, past the sandbox, and lets the windows redraw now and then.
    void deliver(MessageId id, Bytes fields) {
        SocketClient::deliver({id, SerBuffer(std::move(fields))});
        if (++deliveries_ % deliveriesPerFrame == 0) journey_.runFrame();
    }

    /// Mostly zeros and small numbers, so that counts stay small and results often say "success".
    Bytes noise() {
        Bytes bytes(300);
        const int zeros = dice_.between(50, 95);
        for (uint8_t& byte : bytes) {
            if (dice_.below(100) < zeros) continue;
            byte = dice_.below(3) ? dice_.between(1, 8) : dice_.pick(edgeBytes);
        }
        return bytes;
    }

    Bytes garbled(MessageId id) {
        Bytes fields = dice_.pick(samplesOf(id));
        desktop::garble(fields, dice_);
        return fields;
    }

    /// Every prefix of each real reply, each reply garbled a few times, and noise.
    void attack(MessageId id) {
        constexpr int garbledRounds = 8;
        SCOPED_TRACE(id);
        for (const Bytes& sample : samplesOf(id)) {
            for (size_t length = 0; length <= sample.size(); ++length) {
                deliver(id, Bytes(sample.begin(), sample.begin() + static_cast<ptrdiff_t>(length)));
            }
            deliver(id, sample);
        }
        for (int round = 0; round < garbledRounds; ++round) deliver(id, garbled(id));
        deliver(id, {0xFF, 0xFF});  // A count of 65,535 and no element, where a list comes first.
        deliver(id, noise());
    }

    /// The server says why it ends the session, and hangs up. The player reconnects; once the login is
    /// accepted, replies of any kind come in between those that the loading scene waits for.
    void logOutAndBackIn(uint8_t reason) {
        journey_.sandbox().pushHex(AccountKick::id, fmt::format("{:02x}", reason));
        journey_.sandbox().drop();
        journey_.forgetRequests();
        reconnect();
        journey_.waitUntil(
            [&] {
                const bool loading = hasSent(RoleInfo::id);
                if (loading) deliverAnywhere();
                return loading;
            },
            "the reconnect does not log in");
        step("tap onClickEnterGame");
        step("expect window Zan_SceneMain");
        comeHome();
    }

    /// Taps OK until the lost connection's box has it, since a push may have brought another box with an OK
    /// over it. An opener may also have laid its window over everything, where no player could tap past it;
    /// that goes first.
    void reconnect() {
        constexpr int mostBoxes = 4;
        for (int box = 0; box < mostBoxes && !hasSent(AccountHeart::id); ++box) {
            try {
                step("tap \"确定\"");
            } catch (const desktop::Failure&) {
                home_->restore();
            }
            journey_.wait(Sandbox::answerDelaySeconds * 2);
        }
    }

    bool hasSent(MessageId id) const {
        return std::ranges::any_of(journey_.requests(),
                                   [id](const auto& request) { return request.id == id; });
    }

    /// A garbled reply to one of the ids that anything listens to, if any does, and one that is not its own.
    void deliverAnywhere() {
        const std::vector<MessageId> ids = allIds();
        if (ids.empty()) return;
        const MessageId id = dice_.pick(ids);
        deliver(id, garbled(dice_.oneIn(4) ? dice_.pick(ids) : id));
    }

    static constexpr int deliveriesPerFrame = 16;

    desktop::TemporaryFolder data_;
    [[maybe_unused]] bool mounted_ = desktop::mountFolders(desktop::builtPackage(), data_.path());
    desktop::Journey journey_{{}, nullptr};
    std::optional<bench::Rest> home_;
    std::set<MessageId> homeIds_;
    std::map<MessageId, std::vector<Bytes>> samples_;
    desktop::Dice dice_{1};
    int deliveries_ = 0;

private:
    /// The first reply and the longest one under each id.
    void keep(MessageId id, const Bytes& fields) {
        std::vector<Bytes>& kept = samples_[id];
        if (kept.size() < 2) return kept.push_back(fields);
        if (fields.size() > kept.back().size()) kept.back() = fields;
    }
};

/// The windows are shared out among the cases, which run side by side.
class HostileWindows : public HostileServer, public testing::WithParamInterface<int> {
public:
    static constexpr int shares = 4;

protected:
    static std::vector<bench::WindowOpener> share() {
        std::vector<bench::WindowOpener> windows;
        const std::vector<bench::WindowOpener> all = bench::everyWindow();
        for (size_t index = GetParam(); index < all.size(); index += shares) windows.push_back(all[index]);
        return windows;
    }
};

TEST_P(HostileWindows, AnyReplyToAnOpenWindowIsSurvived) {
    forEachWindow(share(), [this](const bench::WindowOpener&) {
        for (const MessageId id : windowIds()) attack(id);
        // What the managers hear, the windows hear of from them: a garbled reply for each, and a few
        // attacked as the window's own are.
        constexpr int managerIdsAttacked = 4;
        const std::vector<MessageId> ids = allIds();
        for (const MessageId id : ids) deliver(id, garbled(id));
        for (int attacked = 0; attacked < managerIdsAttacked; ++attacked) attack(dice_.pick(ids));
    });
}

TEST_P(HostileWindows, AClosedWindowHearsNothing) {
    forEachWindow(share(), [this](const bench::WindowOpener&) {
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

/// Those that replace the scene, above all the fights, get replies for all that listens, frame by frame.
TEST_F(HostileServer, RepliesDuringAFightOrAnotherSceneAreSurvived) {
    constexpr int frames = 60;
    const Scene* home = engine::runningScene();
    std::vector<std::string> scenes;
    forEachWindow(bench::everyWindow(), [&](const bench::WindowOpener& window) {
        if (engine::runningScene() == home) return;
        scenes.push_back(window.name);
        for (int frame = 0; frame < frames; ++frame) {
            deliverAnywhere();
            journey_.runFrame();
        }
    });
    EXPECT_THAT(scenes, testing::IsSupersetOf({"Zan_SceneGame", "Vey_GroupPvpFightScene"}));
}

/// Each window meets pushes in their real shape, a few of them, and some meet a forced logout at a moment
/// of the replies; the reconnect's loading scene then gets replies of every kind as it fills the managers.
TEST_P(HostileWindows, PushesAndAForcedLogoutAtAnyMomentAreSurvived) {
    constexpr int pushesPerWindow = 4;
    constexpr int logoutEvery = 8;
    std::vector<std::string> pushes = journey_.sandbox().pushNames();
    std::erase_if(pushes,
                  [](const std::string& name) { return name == "logged-in-elsewhere" || name == "banned"; });
    size_t nextPush = GetParam() * pushesPerWindow;
    int windowsSeen = 0;
    forEachWindow(share(), [&](const bench::WindowOpener&) {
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

}  // namespace

INSTANTIATE_TEST_SUITE_P(Shares, HostileWindows, testing::Range(0, HostileWindows::shares));
