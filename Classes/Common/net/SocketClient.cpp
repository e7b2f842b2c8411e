#include "Common/net/SocketClient.h"

#include "Common/Engine.h"
#include "Common/Lookup.h"
#include "Common/bridge/JavaCppHelper.h"
#include "Common/net/SocketConnection.h"
#include "Common/net/SocketHeartBit.h"
#include "engine/core/Notifications.h"
#include "engine/scene/NextFrame.h"

namespace {

constexpr auto addressTimer = "address";

/// The id of the reply whose handler runs.
std::optional<MessageId> inDelivery;

}  // namespace

SocketClient::SocketClient() {
    // The connection's threads wake the host for what they bring.
    engine::watch(timers_, "dispatch", [this] {
        ++frames_;
        dispatchResponseCallbacks();
    });
    heartbeat_ = std::make_unique<SocketHeartBit>(*this);
}

SocketClient::~SocketClient() = default;

void SocketClient::destroyInstance() {
    logInfo("destroy socketclient");
    Singleton::destroyInstance();
}

void SocketClient::setServerIP(std::string address) {
    address_ = std::move(address);
    logInfo("SocketClient::setServerIP:{}", address_);
}

void SocketClient::setServerPort(int port) {
    port_ = port;
    logInfo("SocketClient::setServerPort:{}", port_);
}

uint32_t SocketClient::getServerTime() const {
    return heartbeat_->getServerTime();
}

double SocketClient::getServerClock() const {
    return heartbeat_->getServerClock();
}

std::string SocketClient::getMacAddress() {
    return JavaCppHelper::getMacAddress();
}

LinkProgress SocketClient::progress() {
    return isAlive() && getInstance()->connection_ ? getInstance()->connection_->progress() : LinkProgress{};
}

void SocketClient::Send(SocketRequest request) {
    for (const MessageId answer : request.answers) askedIn_[answer] = frames_;
    waiting_.push_back(std::move(request));
    sendWaitingRequests();
}

void SocketClient::sendWaitingRequests() {
    if (!connection_) {
        if (address_.empty())
            return timers_.every(addressTimer, 1, [this] { logInfo("connect ip:{}", address_); });
        timers_.cancel(addressTimer);
        connection_ = std::make_unique<SocketConnection>(address_, static_cast<uint16_t>(port_));
        justOpened_ = true;
    }
    for (SocketRequest& request : takeWaitingRequests()) connection_->send(std::move(request));
}

// An ended connection is kept until its last replies have been delivered. So the reason for a forced
// logout shows before the loss does, and no handler of those replies connects anew behind the
// heartbeat's back.
void SocketClient::watchConnection() {
    if (!connection_) return;
    const bool ended = connection_->progress().state == LinkState::ended;
    for (const SocketResponse& reply : connection_->takeReplies()) receive(reply);
    if (ended && responses_.empty()) disconnect();
}

void SocketClient::dropEndedConnection() {
    if (connection_ && connection_->progress().state == LinkState::ended) disconnect();
}

void SocketClient::disconnect() {
    if (!connection_) return;
    connection_->close();
    for (const SocketResponse& reply : connection_->takeReplies()) receive(reply);
    connection_.reset();
    connected_ = false;
    engine::askForFrame();
    heartbeat_->onConnectionEnded();
    engine::notify(connectionEnded);
}

void SocketClient::registerResponseObject(MessageId id, SocketCallback::Handler handler, const void* owner) {
    std::vector<SocketCallback>& callbacks = registry_[id];
    if (findBy(callbacks, &SocketCallback::owner, owner)) return logInfo("already registed proto:{}", id);
    callbacks.push_back({id, owner, std::move(handler)});
}

void SocketClient::unregisterResponseObject(MessageId id, const void* owner) {
    const auto isOwners = [&](const SocketCallback& entry) {
        return entry.proto == id && entry.owner == owner;
    };
    // Whether or not the owner is still registered: its responses outlast clearResponseObjects.
    if (std::erase_if(responses_, [&](const Delivery& queued) { return isOwners(queued.route); }) > 0)
        logInfo("s_socketResponseQueue unregist proto:{}", id);

    std::vector<SocketCallback>* callbacks = valueAt(registry_, id);
    if (!callbacks || std::erase_if(*callbacks, isOwners) == 0)
        return logInfo("The proto ({}) doesn't exist, unregist fail.", id);
    if (callbacks->empty()) registry_.erase(id);
}

void SocketClient::clearResponseObjects() {
    registry_.clear();
}

std::vector<MessageId> SocketClient::registeredIds() const {
    std::vector<MessageId> ids;
    for (const auto& [id, callbacks] : registry_) ids.push_back(id);
    return ids;
}

size_t SocketClient::handlerCount(MessageId id) const {
    const std::vector<SocketCallback>* callbacks = valueAt(registry_, id);
    return callbacks ? callbacks->size() : 0;
}

void SocketClient::receive(const SocketResponse& reply) {
    const std::vector<SocketCallback>* callbacks = valueAt(registry_, reply.id);
    if (!callbacks) return;
    for (const SocketCallback& callback : *callbacks) responses_.push_back({callback, reply});
}

void SocketClient::deliver(const SocketResponse& reply) {
    getInstance()->receive(reply);
    while (isAlive() && getInstance()->hasResponses()) getInstance()->deliverOldest();
}

void SocketClient::dispatchResponseCallbacks() {
    // A connection is not looked at in the frame that opened it, or the frame's outcome would hang on
    // a race with its threads.
    if (std::exchange(justOpened_, false)) {
        engine::askForFrame();
    } else {
        watchConnection();
        const bool stands = connection_ && connection_->progress().state == LinkState::connected;
        if (stands && !std::exchange(connected_, true)) engine::askForFrame();
    }
    if (!waiting_.empty()) sendWaitingRequests();
    if (!hasResponses()) return;
    // What the reply changes is seen by the next frame, and the next reply is delivered in it.
    engine::askForFrame();
    deliverOldest();
}

void SocketClient::deliverOldest() {
    Delivery delivery = std::move(responses_.front());
    responses_.pop_front();
    const auto outer = std::exchange(inDelivery, delivery.response.id);
    // Last, because the handler may destroy the client.
    delivery.route.func(delivery.response);
    inDelivery = outer;
}

std::optional<MessageId> SocketClient::replyInDelivery() {
    return inDelivery;
}

bool SocketClient::deliversAnswerAskedBefore(uint64_t frame) const {
    const uint64_t* asked = inDelivery ? valueAt(askedIn_, *inDelivery) : nullptr;
    return asked && *asked < frame;
}
