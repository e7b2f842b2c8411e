// A listener for tests, which notes what it is given.
#pragma once

#include "Common/net/Messaging.h"

/// A reply of any length.
struct Bytes {
    static constexpr MessageId id = 0x0102;
    std::vector<uint8_t> bytes;
    void fields(auto& io) { io(wire::counted<uint32_t>(bytes)); }
};

using Code = ResultMessage<0x0304>;

struct Recorder : MessageListener {
    using MessageListener::listen, MessageListener::onArrival, MessageListener::stopListening,
        MessageListener::afterEachReply;

    Recorder() {
        listen<Code>([this](const Code& reply) { codes.push_back(reply.result); });
    }

    std::vector<int> codes;
};
