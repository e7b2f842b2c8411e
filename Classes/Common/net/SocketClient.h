// The one connection to the game server, and the registry that routes its replies. The first request
// opens the connection. Render thread only; features use `send` and `listen` (Messaging.h).
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "Common/Singleton.h"
#include "Common/net/LinkProgress.h"
#include "Common/net/SocketMessages.h"
#include "engine/scene/Timers.h"

class SocketConnection;
class SocketHeartBit;

/// How far the heartbeat goes when the connection is lost.
enum class AutoConnect {
    /// The loss is not reported.
    never = 0,
    /// The player is asked, and the reconnect ends on the login background.
    toLogin = 1,
    /// The player is asked, and the reconnect logs in again.
    toGame = 2,
};

class SocketClient : public Singleton<SocketClient> {
public:
    /// Notified when a connection ends, once the replies that came before the end have been queued.
    static constexpr std::string_view connectionEnded = "SOCKET_CONNECTION_ENDED";

    SocketClient();
    ~SocketClient();
    static void destroyInstance();

    void setServerIP(std::string address);
    void setServerPort(int port);
    const std::string& getServerIP() const { return address_; }
    int getServerPort() const { return port_; }

    /// Connects if need be. Until an address is set, requests wait. One that meets the end of a connection
    /// is dropped.
    void Send(SocketRequest request);
    /// After a loss it stays true until the replies that came before it have been delivered.
    bool isConnected() const { return connected_; }
    /// Gives the connection up. Replies that have arrived are still delivered.
    void disconnect();
    /// Lets the next request connect anew if the connection has ended, whatever is left to deliver.
    void dropEndedConnection();

    /// An owner has one handler per id: a second is ignored.
    void registerResponseObject(MessageId id, SocketCallback::Handler handler, const void* owner);
    /// Also withdraws the owner's queued responses of that id.
    void unregisterResponseObject(MessageId id, const void* owner);
    /// Empties the registry. Queued responses stay queued.
    void clearResponseObjects();
    /// Delivers one response. Runs every frame.
    void dispatchResponseCallbacks();

    /// Counts the frames: what a wait box is stamped with when it is shown.
    uint64_t frame() const { return frames_; }
    /// Whether the reply now being delivered answers a request that last went out before the frame: a
    /// request of someone other than whoever has waited since then.
    bool deliversAnswerAskedBefore(uint64_t frame) const;
    /// The id of the reply whose handler runs now.
    static std::optional<MessageId> replyInDelivery();

    void canAutoConnect(AutoConnect level) { autoConnect_ = level; }
    AutoConnect getCanAutoConnect() const { return autoConnect_; }
    SocketHeartBit& getHeartBit() { return *heartbeat_; }
    uint32_t getServerTime() const;
    double getServerClock() const;
    static std::string getMacAddress();

    // For hosts that stand in for the network, or run the server in this process.

    /// The ids that have a handler, ascending.
    std::vector<MessageId> registeredIds() const;
    /// How many owners the id's reply goes to.
    size_t handlerCount(MessageId id) const;
    /// Queues a reply for its handlers as if it had just arrived.
    void receive(const SocketResponse& reply);
    /// The same, and delivers everything queued now. A handler may destroy the client.
    static void deliver(const SocketResponse& reply);
    bool hasResponses() const { return !responses_.empty(); }
    /// The requests that wait for an address, oldest first.
    std::vector<SocketRequest> takeWaitingRequests() { return std::exchange(waiting_, {}); }
    /// Does not make a client when there is none.
    static LinkProgress progress();

private:
    struct Delivery {
        SocketCallback route;
        SocketResponse response;
    };

    void sendWaitingRequests();
    void watchConnection();
    void deliverOldest();

    std::string address_;
    int port_ = 0;
    AutoConnect autoConnect_ = AutoConnect::never;
    std::map<MessageId, std::vector<SocketCallback>> registry_;
    std::vector<SocketRequest> waiting_;
    std::deque<Delivery> responses_;
    uint64_t frames_ = 0;
    /// The frame in which each reply was last asked for.
    std::map<MessageId, uint64_t> askedIn_;
    std::unique_ptr<SocketConnection> connection_;
    bool connected_ = false;
    bool justOpened_ = false;
    engine::Timers timers_;
    std::unique_ptr<SocketHeartBit> heartbeat_;
};
