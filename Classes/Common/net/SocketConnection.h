// One TCP connection from its first attempt to its end. A send thread connects and writes requests; a
// receive thread cuts the stream into replies. Neither ever waits without also watching for the stop.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "Common/net/LinkProgress.h"
#include "Common/net/SocketMessages.h"
#include "engine/platform/Descriptor.h"

class SocketConnection {
public:
    SocketConnection(std::string host, uint16_t port);
    ~SocketConnection() { close(); }

    /// A request that the connection does not live to write is dropped.
    void send(SocketRequest request);
    /// Every whole reply is here by the time the state is `ended`.
    std::vector<SocketResponse> takeReplies();
    LinkProgress progress() const;
    /// Returns when both threads have ended. Queued requests are written only if that takes no waiting.
    void close();

private:
    void sendThreadMain();
    std::optional<in_addr> resolve();
    bool connectTo(in_addr address);
    std::optional<SocketRequest> nextRequest();
    bool writeAll(std::span<const uint8_t> bytes);

    void receiveThreadMain();
    bool receiveOneFrame();
    bool readExactly(size_t count, SerBuffer& target);

    void stop();
    /// False when the stop came first.
    bool waitFor(short socketEvents);

    const std::string host_;
    const uint16_t port_;
    engine::Descriptor socket_;
    /// Readable from the stop on.
    engine::Descriptor stopEvent_;
    std::atomic<bool> stopping_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<SocketRequest> requests_;
    std::vector<SocketResponse> replies_;
    LinkProgress progress_;

    std::thread sendThread_;
};
