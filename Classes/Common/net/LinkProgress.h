// How far the client's connection has come. A server in the same process compares it with its own
// counts to know that nothing is under way.
#pragma once

#include <cstdint>

enum class LinkState { none, connecting, connected, ended };

struct LinkProgress {
    LinkState state = LinkState::none;
    uint16_t localPort = 0;
    uint16_t serverPort = 0;
    /// Of all requests handed to this connection, written yet or not.
    uint64_t bytesQueued = 0;
    /// Of the replies that have arrived whole.
    uint64_t bytesReceived = 0;
};
