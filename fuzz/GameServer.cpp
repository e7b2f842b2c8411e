// A hostile game server, against a player who is logged in and has windows open.
#include "Common/net/SocketClient.h"
#include "desktop/monkey/Monkey.h"
#include "fuzz/Fuzz.h"

namespace fuzz {
namespace {

using desktop::Dice;
using desktop::Monkey;

/// Zeros once the input is used up.
uint16_t takeNumber(Input& input) {
    uint16_t number = 0;
    for (int i = 0; i < 2 && !input.empty(); ++i, input.remove_prefix(1)) {
        number = number << 8 | static_cast<uint8_t>(input.front());
    }
    return number;
}

std::vector<uint8_t> takeBytes(Input& input, size_t count) {
    const Input taken = input.substr(0, count);
    input.remove_prefix(taken.size());
    return {taken.begin(), taken.end()};
}

/// Some way into a feature that differs from one install to the next.
void wander(Install& install) {
    constexpr int steps = 12;
    static Dice dice(1);
    static Monkey::Habits habits;
    Monkey monkey(install.journey(), dice, habits);
    monkey.start();
    for (int step = 0; step < steps; ++step) monkey.step();
}

}  // namespace

/// The input is the monkey's dice: what it does, and which values of the real replies turn hostile. An
/// install serves many inputs, each going on from where the last one left the game; each install starts
/// as the monkey's own first step would.
void session(Input input) {
    constexpr int mostSteps = 25;
    static Monkey::Habits habits;
    Install& install = sharedInstall([](Install& fresh) {
        static uint32_t installs = 0;
        Dice dice(++installs);
        Monkey(fresh.journey(), dice, habits).start();
    });
    Dice dice([&input] { return takeNumber(input); });
    Monkey monkey(install.journey(), dice, habits);
    monkey.makeServerHostile();
    for (int step = 0; step < mostSteps && !input.empty(); ++step) monkey.step();
}

/// The input is replies that nobody asked for, each to an id that something listens to.
void frames(Input input) {
    constexpr int mostReplies = 8;
    constexpr size_t longestReply = 512;
    Install& install = sharedInstall(wander);
    for (int reply = 0; reply < mostReplies && !input.empty(); ++reply) {
        const std::vector<MessageId> ids = SocketClient::getInstance()->registeredIds();
        if (ids.empty()) return endSharedInstall();
        const MessageId id = ids[takeNumber(input) % ids.size()];
        const size_t length = takeNumber(input) % longestReply;
        SocketClient::deliver({id, SerBuffer(takeBytes(input, length))});
        install.runFrames(2);
    }
}

/// The input is what comes out of the socket before the server hangs up.
void stream(Input input) {
    Install install;
    install.journey().host().startAs(sandbox::Profile::newcomer);
    install.journey().sandbox().pushRaw(takeBytes(input, input.size()));
    install.journey().sandbox().drop();
    install.journey().waitForReplies();
}

}  // namespace fuzz
