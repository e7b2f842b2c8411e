// A veteran's game under a hostile server: the windows are opened as the benchmarks open them, and the
// replies that they listen to come cut, garbled, long or as noise. The sanitizers, the bounded waits and the
// game's coming back to its home page do the judging.
#pragma once

#include <gmock/gmock.h>

#include "Common/net/AccountMessages.h"
#include "Common/net/SocketClient.h"
#include "Game/player/data/RoleMessages.h"
#include "bench/EveryWindow.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/Steps.h"
#include "desktop/journey/playJourney.h"
#include "desktop/monkey/Dice.h"
#include "desktop/monkey/garble.h"
#include "sandbox/WireLayout.h"

namespace hostile {

using Bytes = std::vector<uint8_t>;

inline constexpr uint8_t edgeBytes[] = {0x00, 0x7F, 0x80, 0xFF};

/// The share'th of every `shares` elements: the cases of a test take a share each, and run side by side.
template <class T>
std::vector<T> shareOf(const std::vector<T>& all, int share, int shares) {
    std::vector<T> some;
    for (size_t index = share; index < all.size(); index += shares) some.push_back(all[index]);
    return some;
}

class HostileServer : public testing::Test {
protected:
    HostileServer();
    ~HostileServer() override { sandbox::WrittenLayouts::keep(false); }

    void step(std::string_view line) { runStep(journey_, desktop::Line(line)); }

    /// Opens each window as its opener does, answers what it asks and hands it to the attack. A step that
    /// cannot be done, since the game does not come back, ends the test.
    void forEachWindow(const std::vector<bench::WindowOpener>& windows,
                       const std::function<void(const bench::WindowOpener&)>& attack);
    /// The same, with each id that the window heard a reply to, or that its screen listens to, in turn. An
    /// earlier reply may have closed the window or put another in its place, as a boss's report does with
    /// the boss: then the window opens again, in the state that hears the id.
    void forEachWindowId(const std::vector<bench::WindowOpener>& windows,
                         const std::function<void(const bench::WindowOpener&, MessageId)>& attack);
    /// Closes whatever is open, and waits for the home page's replies.
    void goHome();
    /// Takes the home page as it is now as the one to come back to.
    void comeHome();

    /// The ids that something on the screen listens to and the home page does not.
    std::vector<MessageId> windowIds() const;
    /// Those and the ids that the home page listens to, where something on the screen listens too.
    std::vector<MessageId> screenIds() const;
    /// What the home page and the managers listen to, but the forced logout, which has its own case.
    std::vector<MessageId> homeIds() const;
    /// Every id that anything listens to, but the forced logout.
    static std::vector<MessageId> allIds();

    /// The real replies seen so far under the id, or an empty one when none came.
    std::vector<Bytes> samplesOf(MessageId id) const;
    /// Where the fields of a real reply lie, if the sandbox wrote it from its fields.
    const sandbox::WireLayout* layoutOf(const Bytes& sample) const;
    /// Delivers it at once, past the sandbox, and lets the windows redraw now and then.
    void deliver(MessageId id, Bytes fields);
    /// Mostly zeros and small numbers, so that counts stay small and results often say "success".
    Bytes noise();
    Bytes garbled(MessageId id);
    /// Every prefix of each real reply, each reply garbled a few times, a long count and noise.
    void attack(MessageId id);
    /// A garbled reply to one of the ids that anything listens to, if any does, and one that is not its own.
    void deliverAnywhere();

    /// The server says why it ends the session, and hangs up. The player reconnects; once the login is
    /// accepted, replies of any kind come in between those that the loading scene waits for.
    void logOutAndBackIn(uint8_t reason);

    static constexpr int deliveriesPerFrame = 16;

    desktop::TemporaryFolder data_;
    [[maybe_unused]] bool mounted_ = desktop::mountFolders(desktop::builtPackage(), data_.path());
    desktop::Journey journey_{{}, nullptr};
    std::optional<bench::Rest> home_;
    /// What the home page listens to, and how many owners hear each id.
    std::map<MessageId, size_t> homeIds_;
    /// The ids of the real replies since the last window opened.
    std::set<MessageId> heard_;
    std::map<MessageId, std::vector<Bytes>> samples_;
    std::map<Bytes, sandbox::WireLayout> layouts_;
    desktop::Dice dice_{1};
    int deliveries_ = 0;
    size_t errorsSeen_ = 0;

private:
    void reconnect();
    /// Fails the test for each missing picture or text that was logged since the last window.
    void failOnMissingPackageParts(const std::string& window);
    bool hasSent(MessageId id) const;
    /// The first reply and the longest one under each id.
    void keep(MessageId id, const Bytes& fields);
};

}  // namespace hostile
