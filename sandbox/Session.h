// One connection to the game server. Handlers of requests that come before the login take it in place
// of a player.
#pragma once

#include "sandbox/Player.h"

namespace sandbox {

class Session {
public:
    /// Null before the login.
    Player* player() const { return player_; }

    template <Vey_ServerData Message>
    void push(const Message& message) {
        pushBytes(Message::id, encode(message));
    }
    virtual void pushBytes(MessageId id, const SerBuffer& fields) = 0;
    /// Ends the connection behind what has been pushed.
    virtual void close() = 0;

protected:
    ~Session() = default;

private:
    friend class Server;

    Player* player_ = nullptr;
    /// The request that sets off the login actions.
    std::optional<MessageId> greetAt_;
};

}  // namespace sandbox
