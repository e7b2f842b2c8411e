// `send` and `listen`: the typed fronts of the socket client.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Common/net/Wire.h"

namespace detail {
SerBuffer beginRequest(MessageId id);
/// A request whose length, text or count does not fit its field is logged and not sent.
void sendRequest(MessageId id, SerBuffer frame, std::vector<MessageId> answers);
/// Logs a reply that was cut short or had bytes left over; answers `complete`.
bool noteDecoded(MessageId id, const SerBuffer& buffer, bool complete);
}  // namespace detail

/// The replies that answer the message sent under the id: those it names, or the one of the id plus one. A
/// twin sent under another id than its message's own names its own with `send(id, message, answers)`.
template <class Message>
std::vector<MessageId> answersOf(MessageId id = Message::id) {
    if constexpr (requires { Message::answers; }) {
        if (id == Message::id) return {std::begin(Message::answers), std::end(Message::answers)};
    }
    return {static_cast<MessageId>(id + 1)};
}

template <Vey_ServerData Message>
void send(MessageId id, const Message& message, std::vector<MessageId> answers) {
    SerBuffer frame = detail::beginRequest(id);
    writeFields(frame, message);
    detail::sendRequest(id, std::move(frame), std::move(answers));
}

/// For twins that share a field list under different ids.
template <Vey_ServerData Message>
void send(MessageId id, const Message& message) {
    send(id, message, answersOf<Message>(id));
}

template <Vey_ServerData Message>
void send(const Message& message) {
    send(Message::id, message);
}

/// A reply that may have been cut short: the unread fields have their default values.
template <class Message>
struct Partial : Message {
    bool complete = false;
    /// The reply's fields, from their start. `readFields` them over a record to keep its unread ones.
    SerBuffer bytes;
};

/// The base of whatever handles replies. Its registrations end with it, queued replies included.
///
/// A handler that takes `const Message&` sees whole replies only, so nothing is ever half applied; a
/// short one is logged and dropped. To act on a short one too, take `const Partial<Message>&`. Owners
/// of one id are called in the order they registered, one per frame.
class MessageListener {
public:
    MessageListener(const MessageListener&) = delete;
    MessageListener& operator=(const MessageListener&) = delete;

protected:
    MessageListener() = default;
    ~MessageListener();

    /// `listen(&Zan_GerManager::sc_ger_up_rank);`
    template <class Owner, class Message>
    void listen(void (Owner::*handler)(const Message&)) {
        listen(Message::id, handler);
    }

    /// The same under another id than the message's own.
    template <class Owner, class Message>
    void listen(MessageId id, void (Owner::*handler)(const Message&)) {
        listenToBytes(id, [this, id, handler](SerBuffer& buffer) {
            Message message{};
            // Only this kind of cast reaches an owner whose listener is a private base.
            if (decode(id, buffer, message)) (((Owner*)this)->*handler)(message);
        });
    }

    /// A handler that takes its reply as `Message&&` may keep the reply's parts, which no other owner sees.
    template <class Owner, class Message>
    void listen(void (Owner::*handler)(Message&&)) {
        listen(Message::id, handler);
    }

    template <class Owner, class Message>
    void listen(MessageId id, void (Owner::*handler)(Message&&)) {
        listenToBytes(id, [this, id, handler](SerBuffer& buffer) {
            Message message{};
            if (decode(id, buffer, message)) (((Owner*)this)->*handler)(std::move(message));
        });
    }

    /// `listen<GerSellResult>([this](const auto& reply) { ... });`
    template <class Message, std::invocable<const Message&> Handler>
    void listen(Handler handler) {
        listen<Message>(Message::id, std::move(handler));
    }

    template <class Message, std::invocable<const Message&> Handler>
    void listen(MessageId id, Handler handler) {
        listenToBytes(id, [id, handler = std::move(handler)](SerBuffer& buffer) {
            Message message{};
            if (decode(id, buffer, message)) handler(message);
        });
    }

    /// For a reply that its owner reads itself, field by field as they arrive: a list of thousands then goes
    /// straight into a store, where a message would hold all of it first. The handler reads from the first
    /// field and answers whether the reply was whole; one cut short or with bytes left over is told of as
    /// any other.
    template <class Owner>
    void listenReading(MessageId id, bool (Owner::*handler)(SerBuffer&)) {
        listenToBytes(id, [this, id, handler](SerBuffer& buffer) {
            detail::noteDecoded(id, buffer, (((Owner*)this)->*handler)(buffer));
        });
    }

    /// For an owner that only needs to know that one of these replies came.
    void onArrival(std::initializer_list<MessageId> ids, const std::function<void()>& handler);

    /// For a store, whose every reply may change it: called after each of its handlers, whenever it was
    /// registered.
    void afterEachReply(std::function<void()> then);

    void stopListening(MessageId id);
    void stopListening();

private:
    /// The handler gets the buffer at the first field.
    void listenToBytes(MessageId id, std::function<void(SerBuffer&)> handler);

    template <class Message>
    static bool decode(MessageId id, SerBuffer& buffer, Message& message) {
        return detail::noteDecoded(id, buffer, readFields(buffer, message));
    }

    template <class Message>
    static bool decode(MessageId id, SerBuffer& buffer, Partial<Message>& message) {
        message.bytes = buffer;
        message.complete = detail::noteDecoded(id, buffer, readFields<Message>(buffer, message));
        return true;
    }

    struct AfterEachReply {
        std::function<void()> then;
    };

    std::vector<MessageId> ids_;
    // Shared with the handlers, which may end their owner.
    std::shared_ptr<AfterEachReply> afterEach_;
};

/// The server's clock in seconds since 1970-01-01 UTC: the clock of every countdown in the game.
uint32_t serverTime();
