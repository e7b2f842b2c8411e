/*
 * Frames replies into a queue and cuts the client's byte stream into requests, moving bytes over
 * the socket only in `serve`. One `serve` reads, writes what was pushed before it, then returns
 * the whole requests, so the replies to them leave in the next one. `closing_` stops pushes and
 * further requests at once, while the socket stays until the queue is empty.
 */
#include "sandbox/SocketSession.h"

#include <sys/socket.h>

#include <cerrno>
#include <ostream>

#include "Common/net/SocketMessages.h"
#include "engine/core/Log.h"
#include "sandbox/Hex.h"
#include "sandbox/Loopback.h"

namespace sandbox {

SerBuffer replyFrame(MessageId id, const SerBuffer& fields) {
    SerBuffer frame;
    frame.WriteUINT32(static_cast<uint32_t>(shortestReplyBytes + fields.bytes().size()));
    frame.WriteUINT8(0);
    frame.WriteUINT16(id);
    frame.append(fields.bytes());
    return frame;
}

SocketSession::SocketSession(engine::Descriptor socket, std::ostream* wireLog, const Tampering& tampering)
    : socket_(std::move(socket)), peerPort_(peerPortOf(socket_)), wireLog_(wireLog), tampering_(tampering) {}

void SocketSession::pushBytes(MessageId id, const SerBuffer& fields) {
    if (!tampering_) return pushRaw(replyFrame(id, fields).bytes());
    // The tampering works on a copy of the fields, and the frame is built afterwards, so its
    // length fits whatever size they end up with.
    std::vector<uint8_t> changed(fields.bytes().begin(), fields.bytes().end());
    tampering_(id, changed);
    pushRaw(replyFrame(id, SerBuffer(std::move(changed))).bytes());
}

void SocketSession::pushRaw(std::span<const uint8_t> bytes) {
    if (closing_) return;
    log('<', bytes);
    outgoing_.append(bytes);
    bytesPushed_ += bytes.size();
}

std::vector<SeenRequest> SocketSession::serve() {
    const bool peerIsThere = readAll() && writePushed();
    std::vector<SeenRequest> requests;
    while (std::optional<SeenRequest> request = takeRequest()) requests.push_back(std::move(*request));
    incoming_ = incoming_.rest();
    if (!peerIsThere || (closing_ && outgoing_.remaining() == 0)) socket_ = {};
    return requests;
}

bool SocketSession::isLevelWith(const LinkProgress& client) const {
    // `bytesPushed_` counts bytes still in the queue too, so an unsent reply keeps this false.
    return client.localPort == peerPort_ && !closing_ && client.bytesQueued == bytesRead_ &&
           client.bytesReceived == bytesPushed_;
}

bool SocketSession::readAll() {
    std::array<uint8_t, 4096> piece;
    ssize_t received = 0;
    while ((received = recv(socket_.get(), piece.data(), piece.size(), 0)) > 0) {
        incoming_.append(std::span(piece).first(received));
        bytesRead_ += received;
    }
    // `recv` gives 0 once the peer has closed; EAGAIN only means that nothing more has come yet.
    return received < 0 && errno == EAGAIN;
}

bool SocketSession::writePushed() {
    while (outgoing_.remaining() > 0) {
        const auto unsent = outgoing_.bytes().last(outgoing_.remaining());
        const ssize_t written = send(socket_.get(), unsent.data(), unsent.size(), MSG_NOSIGNAL);
        if (written < 0) return errno == EAGAIN;
        // `send` may take only a part; the rest stays queued.
        outgoing_.SkipBYTE(written);
    }
    outgoing_ = {};
    return true;
}

std::optional<SeenRequest> SocketSession::takeRequest() {
    const size_t start = incoming_.position();
    uint16_t length = 0;
    if (closing_ || !incoming_.ReadUINT16(length)) return {};
    // Back to the length, which counts the header too, so that an unfinished frame stays whole for
    // a later `serve`.
    incoming_.seek(start);
    if (length < requestHeaderBytes) {
        engine::logInfo("sandbox: bad frame length {}", length);
        close();
        return {};
    }
    if (incoming_.remaining() < length) return {};

    log('>', incoming_.bytes().subspan(start, length));
    MessageId id = 0;
    std::vector<uint8_t> fields(length - requestHeaderBytes);
    incoming_.SkipUINT16();
    incoming_.SkipUINT8();
    incoming_.ReadUINT16(id);
    incoming_.Read(fields);
    return SeenRequest{id, SerBuffer(std::move(fields))};
}

void SocketSession::log(char direction, std::span<const uint8_t> frame) {
    if (wireLog_) *wireLog_ << direction << ' ' << toHex(frame) << std::endl;
}

}  // namespace sandbox
