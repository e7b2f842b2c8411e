// Turns a feature's typed handler into one that takes bytes. Features need only Server.h.
#pragma once

#include "sandbox/Session.h"

namespace sandbox {

enum class Outcome { answered, cutShort, bytesLeft, notLoggedIn };

/// The code is that of a refusal; an ordinary handler ignores it.
using BytesHandler = std::function<Outcome(Session&, SerBuffer& request, int code)>;

namespace detail {

template <class T>
struct Unwrapped : std::type_identity<T> {};
template <class T>
struct Unwrapped<std::optional<T>> : std::type_identity<T> {};

/// Who a handler serves, what it takes and what it answers.
template <class Handler>
struct Shape : Shape<decltype(&Handler::operator())> {};

template <class Result, class Who, class Message, class... Code>
struct Shape<Result (*)(Who&, const Message&, Code...)> {
    using Client = Who;
    using Request = Message;
    using Reply = Unwrapped<Result>::type;
};

template <class Result, class Lambda, class... Arguments>
struct Shape<Result (Lambda::*)(Arguments...) const> : Shape<Result (*)(Arguments...)> {};

template <class Handler>
constexpr MessageId replyIdOf() {
    using Reply = Shape<Handler>::Reply;
    if constexpr (std::is_void_v<Reply>) {
        return 0;
    } else {
        return Reply::id;
    }
}

template <class Reply>
void sendReply(Session& session, MessageId id, const Reply& reply) {
    session.pushBytes(id, encode(reply));
}

template <class Reply>
void sendReply(Session& session, MessageId id, const std::optional<Reply>& reply) {
    if (reply) sendReply(session, id, *reply);
}

template <class Client>
Client* clientOf(Session& session) {
    if constexpr (std::is_same_v<Client, Session>) {
        return &session;
    } else {
        return session.player();
    }
}

template <class Handler>
BytesHandler toBytesHandler(MessageId replyId, Handler handler) {
    return [=](Session& session, SerBuffer& bytes, int code) {
        typename Shape<Handler>::Request request{};
        if (!readFields(bytes, request)) return Outcome::cutShort;
        auto* client = clientOf<typename Shape<Handler>::Client>(session);
        if (!client) return Outcome::notLoggedIn;
        const auto call = [&] {
            if constexpr (requires { handler(*client, request, code); }) {
                return handler(*client, request, code);
            } else {
                return handler(*client, request);
            }
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
        } else {
            sendReply(session, replyId, call());
        }
        return bytes.remaining() == 0 ? Outcome::answered : Outcome::bytesLeft;
    };
}

/// Walks a field list and puts a code into its first field, if that is a number.
class FirstFieldSetter {
public:
    static constexpr bool reading = false;

    explicit FirstFieldSetter(int code) : code_(code) {}

    template <class... Fields>
    void operator()(Fields&&... fields) {
        (visit(fields), ...);
    }

private:
    template <class Width, class T>
    void visit(wire::As<Width, T>& field) {
        visit(field.value);
    }

    template <class T>
    void visit(T& field) {
        if (done_) return;
        if constexpr (Vey_ServerData<T>) field.fields(*this);
        if constexpr (wire::Scalar<T> && !std::is_const_v<T>) field = static_cast<T>(code_);
        done_ = true;
    }

    int code_;
    bool done_ = false;
};

}  // namespace detail

/// A refusal as the whole reply: the code in its `result`, or else in its first field, and zeros in every
/// field that the reply carries whatever its result. The reply is read back as if the server had gone on
/// with zeros, so its own field list says which fields a refused reply has.
template <class Reply>
Reply refused(int code) {
    Reply reply{};
    detail::FirstFieldSetter setter(code);
    if constexpr (requires { requires wire::Scalar<decltype(reply.result)>; }) {
        setter(reply.result);
    } else {
        setter(reply);
    }
    const SerBuffer given = encode(reply);
    std::vector<uint8_t> bytes(given.bytes().begin(), given.bytes().end());
    // No message is longer.
    bytes.resize(bytes.size() + std::numeric_limits<uint16_t>::max());
    SerBuffer whole(std::move(bytes));
    Reply read{};
    readFields(whole, read);
    return read;
}

namespace detail {

template <class Reply>
SerBuffer refusal(int code) {
    return encode(refused<Reply>(code));
}

}  // namespace detail
}  // namespace sandbox
