// One account of the sandbox, as a feature sees it: its state, its connection, the clock and the dice.
//
// A feature keeps its share of a player in a plain struct, made on first use and saved by its fields:
//
//     struct MonsterState {
//         static constexpr auto name = "monsters";
//         std::vector<GerData> owned;
//         void start(Player& player) { if (player.isVeteran()) owned = ...; }  // optional
//         void fields(auto& io) { io(owned); }
//     };
#pragma once

#include <functional>
#include <memory>

#include "Common/net/Wire.h"
#include "sandbox/WireLayout.h"

namespace sandbox {

class Server;

/// What a player starts with: nothing, or enough of everything to try every feature.
enum class Profile : uint8_t { newcomer, veteran };

/// From "new" or "veteran".
std::optional<Profile> profileNamed(std::string_view name);
std::string_view nameOf(Profile profile);

template <Vey_ServerData Record>
SerBuffer encode(const Record& record) {
    SerBuffer bytes;
    writeFields(bytes, record);
    if constexpr (requires { std::integral_constant<MessageId, Record::id>{}; }) {
        if (WrittenLayouts::isKept()) WrittenLayouts::note(Record::id, bytes.bytes(), layoutOf(record));
    }
    return bytes;
}

class Player {
public:
    Player(Server& server, std::string account, Profile profile);

    const std::string& account() const { return account_; }
    Profile profile() const { return profile_; }
    bool isVeteran() const { return profile_ == Profile::veteran; }
    Server& server() const { return server_; }

    /// The reference stays good as long as the player.
    template <Vey_ServerData State>
    State& state() {
        if (void* made = findState(State::name, &typeTag<State>)) return *static_cast<State*>(made);
        const auto state = std::make_shared<State>();
        // Added first, so that two features' `start` may look at each other.
        auto saved = addState(State::name, {&typeTag<State>, state, [state] { return encode(*state); }});
        if (saved && readFields(*saved, *state) && saved->remaining() == 0) return *state;
        *state = State{};
        if constexpr (requires { state->start(*this); }) state->start(*this);
        return *state;
    }

    /// Goes out at once, so ahead of the reply that a handler returns. Lost when the player is offline.
    template <Vey_ServerData Message>
    void push(const Message& message) {
        push(Message::id, message);
    }
    template <Vey_ServerData Message>
    void push(MessageId id, const Message& message) {
        pushBytes(id, encode(message));
    }
    void pushBytes(MessageId id, const SerBuffer& fields);
    /// Ends the player's connections behind what has been pushed to them, as a server does after a kick.
    void hangUp();

    /// Runs the work after so much game time: a match is found, a friend answers.
    void after(float seconds, std::function<void(Player&)> work);
    /// The game clock in seconds since 1970.
    uint32_t now() const;
    /// The number of the server's day, which begins at 16:00 UTC.
    uint32_t today() const;
    /// Both ends included. The same seed gives the same numbers.
    int random(int low, int high);

    /// The player as the bytes of a file, and back. A state whose fields have changed since starts anew.
    std::string save() const;
    static std::unique_ptr<Player> load(Server& server, std::string_view bytes);

private:
    struct Slot {
        const void* type = nullptr;
        std::shared_ptr<void> state;
        std::function<SerBuffer()> encode;
    };

    template <class State>
    static inline char typeTag = 0;

    void* findState(std::string_view name, const void* type);
    /// Answers the bytes that were saved under the name, if any.
    std::optional<SerBuffer> addState(std::string_view name, Slot slot);

    Server& server_;
    std::string account_;
    Profile profile_;
    std::map<std::string, Slot, std::less<>> states_;
    std::map<std::string, SerBuffer, std::less<>> unopened_;
};

}  // namespace sandbox
