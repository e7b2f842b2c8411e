// The server's end of one game connection. It touches its socket only in `serve`.
#pragma once

#include <iosfwd>

#include "Common/net/LinkProgress.h"
#include "engine/platform/Descriptor.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

/// A whole reply frame.
SerBuffer replyFrame(MessageId id, const SerBuffer& fields);

class SocketSession final : public Session {
public:
    /// The wire log may be null. Both it and the tampering outlive the session.
    SocketSession(engine::Descriptor socket, std::ostream* wireLog, const Tampering& tampering);

    void pushBytes(MessageId id, const SerBuffer& fields) override;
    void pushRaw(std::span<const uint8_t> bytes);
    void close() override { closing_ = true; }

    /// Writes what has been pushed, and answers the requests that have arrived whole.
    std::vector<SeenRequest> serve();
    bool isOpen() const { return static_cast<bool>(socket_); }
    /// Whether this is the other end of the client's connection, and each has all that the other sent.
    bool isLevelWith(const LinkProgress& client) const;

private:
    bool readAll();
    bool writePushed();
    std::optional<SeenRequest> takeRequest();
    void log(char direction, std::span<const uint8_t> frame);

    engine::Descriptor socket_;
    uint16_t peerPort_;
    std::ostream* wireLog_;
    const Tampering& tampering_;
    SerBuffer incoming_;
    SerBuffer outgoing_;
    uint64_t bytesRead_ = 0;
    uint64_t bytesPushed_ = 0;
    bool closing_ = false;
};

}  // namespace sandbox
