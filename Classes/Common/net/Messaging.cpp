/*
 * Frames requests for SocketClient and ties the handlers of a MessageListener to their owner's
 * lifetime. A request is begun, filled by the template in the header, then closed and handed over
 * by sendRequest. A reply runs the handler registered in listenToBytes and then the owner's
 * follow-up, if one is set.
 */
#include "Common/net/Messaging.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/net/ReplyFaults.h"
#include "Common/net/RequestWatch.h"
#include "Common/net/SocketClient.h"

namespace {

ReplyFaultObserver faultObserver;
RequestObserver requestObserver;

void reportFault(const std::string& fault) {
    logInfo("{}", fault);
    if (faultObserver) faultObserver(fault);
}

}  // namespace

ReplyFaultObserver setReplyFaultObserver(ReplyFaultObserver observer) {
    return std::exchange(faultObserver, std::move(observer));
}

RequestObserver setRequestObserver(RequestObserver observer) {
    return std::exchange(requestObserver, std::move(observer));
}

SerBuffer detail::beginRequest(MessageId id) {
    SerBuffer frame;
    // The length takes two bytes, the zero one and the id two, so the fields start at offset 5.
    frame.WriteBegin();
    frame.WriteUINT8(0);
    frame.WriteUINT16(id);
    return frame;
}

void detail::sendRequest(MessageId id, SerBuffer frame, std::vector<MessageId> answers) {
    // The length must be stored before the frame is moved away. A frame that fails here never
    // reaches the observer.
    if (!frame.WriteEnd()) return logInfo("request {} is too long and was not sent", id);
    if (requestObserver) requestObserver(id);
    SocketClient::getInstance()->Send({std::move(frame), std::move(answers)});
}

// Leftover bytes are reported but do not make the reply incomplete, so its handler still runs.
bool detail::noteDecoded(MessageId id, const SerBuffer& buffer, bool complete) {
    if (!complete) {
        reportFault(fmt::format("reply {} was cut short", id));
    } else if (buffer.remaining() > 0) {
        reportFault(fmt::format("reply {} left {} bytes undecoded", id, buffer.remaining()));
    }
    return complete;
}

MessageListener::~MessageListener() {
    stopListening();
    // Handlers share this block and one may be running now; emptying it keeps the follow-up from
    // being called for a destroyed owner.
    if (afterEach_) afterEach_->then = nullptr;
}

void MessageListener::afterEachReply(std::function<void()> then) {
    if (!afterEach_) afterEach_ = std::make_shared<AfterEachReply>();
    afterEach_->then = std::move(then);
}

void MessageListener::onArrival(std::initializer_list<MessageId> ids, const std::function<void()>& handler) {
    for (const MessageId id : ids) listenToBytes(id, [handler](SerBuffer&) { handler(); });
}

void MessageListener::stopListening(MessageId id) {
    // The id goes first, whether or not the client still exists; the loop in the overload below
    // relies on this to end.
    std::erase(ids_, id);
    if (SocketClient::isAlive()) SocketClient::getInstance()->unregisterResponseObject(id, this);
}

void MessageListener::stopListening() {
    while (!ids_.empty()) stopListening(ids_.back());
}

void MessageListener::listenToBytes(MessageId id, std::function<void(SerBuffer&)> handler) {
    if (!contains(ids_, id)) ids_.push_back(id);
    // Created before any handler captures it, so a follow-up set later through afterEachReply also
    // reaches handlers registered earlier.
    if (!afterEach_) afterEach_ = std::make_shared<AfterEachReply>();
    SocketClient::getInstance()->registerResponseObject(
        id,
        [handler = std::move(handler), afterEach = afterEach_](SocketResponse& response) {
            handler(response.buffer);
            // Reads the shared block and not the listener, which the handler may just have
            // destroyed.
            if (afterEach->then) afterEach->then();
        },
        this);
}

uint32_t serverTime() {
    return SocketClient::getInstance()->getServerTime();
}
