// What travels through the socket client: requests, responses and the registry's entries.
//
// A request on the wire is a 16-bit length, a zero byte, the id and the fields. A reply is a 32-bit
// length and its body: a flag byte, the id and the fields. Both lengths count themselves.
#pragma once

#include <functional>
#include <vector>

#include "Common/net/SerBuffer.h"

constexpr size_t requestHeaderBytes = 5;
constexpr size_t replyLengthBytes = 4;
constexpr size_t shortestReplyBytes = 7;
constexpr size_t longestReplyBytes = 16 << 20;

struct SocketRequest {
    /// The whole frame.
    SerBuffer buffer;
    /// The ids of the replies that answer it: as a rule the request's own plus one.
    std::vector<MessageId> answers;
};

/// One reply for one handler.
struct SocketResponse {
    MessageId id = 0;
    /// The reply's fields, read from their start.
    SerBuffer buffer;
};

struct SocketCallback {
    using Handler = std::function<void(SocketResponse&)>;

    MessageId proto = 0;
    /// Only tells entries apart. An owner unregisters before it goes.
    const void* owner = nullptr;
    Handler func;
};
