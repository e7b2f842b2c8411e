// The stand-in game server and HTTP services, on loopback and free ports. Every handler runs on the
// thread that calls advance and settle. A host's frame is:
//
//     director().runFrame(seconds);
//     sandbox.advance(seconds);
//     sandbox.settle(SocketClient::progress, httpIsIdle);  // only for runs that must repeat exactly
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "Common/net/LinkProgress.h"
#include "sandbox/Server.h"

namespace sandbox {

struct Options {
    /// Where players are kept between runs; empty keeps nothing.
    std::filesystem::path dataFolder;
    /// Gets every game frame whole, one a line: "> hex" for a request, "< hex" for a reply.
    std::filesystem::path wireLog;
    /// The game clock's start, in seconds since 1970. The default is a Wednesday, 12:00 on the server.
    uint32_t startTime = 1'718'164'800;
    uint32_t seed = 1;
    /// Requests with these ids are answered `lateSeconds` late, after the game has given up waiting.
    std::vector<MessageId> late;
    double lateSeconds = 30;
    /// Whether the limited-time sales already run when a player first comes, as on a server in service.
    /// Without it none runs until the push "discounts", so that no sale's window opens over a journey.
    bool salesRunning = false;
    /// When not 0, the golden egg's smashing ends that many seconds after the start and the server says
    /// nothing when it does, as a server that has lost the phase's push: for trying the game's own end of it.
    double goldenEggEnds = 0;
};

struct SeenRequest {
    MessageId id = 0;
    SerBuffer fields;
};

using Tampering = std::function<void(MessageId id, std::vector<uint8_t>& fields)>;

class Sandbox {
public:
    static constexpr const char* host = "127.0.0.1";
    static constexpr float answerDelaySeconds = 0.05f;

    explicit Sandbox(const Options& options = {});
    /// Saves the players.
    ~Sandbox();

    uint16_t gamePort() const;
    uint16_t httpPort() const;
    /// "http://127.0.0.1:<port>/"
    std::string httpUrl() const;
    /// For a test's own handlers, which replace a feature's, and for the players and the clock.
    Server& server();

    /// Moves game time on, answers what is due and serves the sockets. Never waits.
    void advance(float seconds);
    /// Serves the sockets until each side has all that the other sent, and `httpIsIdle` holds. Game time
    /// stands still. False when that takes more than some seconds of real time.
    bool settle(const std::function<LinkProgress()>& client, const std::function<bool()>& httpIsIdle = {});
    /// Whether a request still waits for its answer.
    bool isBusy() const;
    /// For a host that sleeps between frames: the game seconds until `advance` has something to do, 0 while
    /// the client has sent more than the sandbox has read or has not yet read all that was sent to it, and
    /// none when only the client can bring something.
    std::optional<double> secondsToNextWork(const LinkProgress& client) const;

    /// Binds every connection, later ones too, to the sample player of a profile, without a login. A
    /// server id, as the game has chosen it, places the player on that server.
    Player& logInDirectly(Profile profile, uint16_t serverId = 0);

    // What a journey can do to the client.

    /// Answers the next request with the id with a failure code, and changes nothing. Without an id: the
    /// next one that is not a heartbeat.
    void refuseNext(int code, std::optional<MessageId> id = {});
    /// Runs a push that a feature offers, for everyone logged in. False when none has the name.
    bool push(std::string_view name);
    /// Sends fields written in hex to every connection. False when they are not hex.
    bool pushHex(MessageId id, std::string_view fields);
    /// Sends bytes that need not be a frame.
    void pushRaw(std::span<const uint8_t> bytes);
    /// Closes every connection, behind what has been pushed.
    void drop();
    /// While silent, requests are seen but never answered.
    void setSilent(bool silent);
    /// Requests of the coming seconds are answered when those are over, in their order.
    void stall(double seconds);
    /// While holding, requests but the heartbeats are seen and kept; letting go answers those kept, in
    /// their order, as if they had just come.
    void holdReplies(bool hold);
    /// The same for the requests with these ids alone.
    void holdReplies(std::vector<MessageId> ids);
    /// Answers those kept of the requests with the id, in their order, and keeps holding the others.
    void releaseReplies(MessageId id);
    /// Sees, and may change, the fields of every frame that goes out.
    void setTampering(Tampering tampering);
    /// HTTP calls whose path starts so are answered with status 503, until this is called with none.
    void setOutage(std::optional<std::string> path);

    // What it can ask.

    /// What `push` takes.
    std::vector<std::string> pushNames() const;
    /// Oldest first, heartbeats included.
    const std::vector<SeenRequest>& requests() const;
    void forgetRequests();
    /// A line for each request since the last call that had no handler or did not fit its field list.
    std::vector<std::string> takeProblems();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sandbox
