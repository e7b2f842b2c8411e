/*
 * Keeps one account's state and passes its messages, timers and dice on to the server. The states
 * of a loaded player stay in unopened_ as raw bytes until a feature first asks for one; addState
 * then hands those bytes over, and the live object in states_ takes their place. Saving writes
 * both maps, so that states which no feature has touched in this run are not lost. Sending and
 * hanging up search the server's logged-in sessions, since the player keeps no list of its own.
 */
#include "sandbox/Player.h"

#include "engine/core/Log.h"
#include "sandbox/Server.h"

namespace sandbox {
namespace {

struct SavedState {
    std::vector<uint8_t> bytes;
    void fields(auto& io) { io(wire::counted<uint32_t>(bytes)); }
};

struct SavedPlayer {
    std::string account;
    Profile profile = Profile::newcomer;
    std::map<std::string, SavedState> states;
    void fields(auto& io) { io(account, profile, states); }
};

SavedState toSaved(const SerBuffer& fields) {
    return {{fields.bytes().begin(), fields.bytes().end()}};
}

}  // namespace

std::string_view nameOf(Profile profile) {
    return profile == Profile::veteran ? "veteran" : "new";
}

std::optional<Profile> profileNamed(std::string_view name) {
    for (const Profile profile : {Profile::newcomer, Profile::veteran}) {
        if (nameOf(profile) == name) return profile;
    }
    return {};
}

Player::Player(Server& server, std::string account, Profile profile)
    : server_(server), account_(std::move(account)), profile_(profile) {}

void Player::pushBytes(MessageId id, const SerBuffer& fields) {
    for (Session* session : server_.sessions_) {
        if (session->player() == this) session->pushBytes(id, fields);
    }
}

void Player::hangUp() {
    for (Session* session : server_.sessions_) {
        if (session->player() == this) session->close();
    }
}

void Player::after(float seconds, std::function<void(Player&)> work) {
    // The work holds a bare pointer to the player, who must still exist when it falls due; the
    // server's accounts keep the player that long.
    server_.after(seconds, [this, work = std::move(work)] { work(*this); });
}

uint32_t Player::now() const {
    return server_.now();
}

uint32_t Player::today() const {
    constexpr uint32_t hour = 3600;
    // The 8 hours move the day's edge to 16:00 UTC: 1718207999 still gives day 19886, and one
    // second later 1718208000 gives 19887.
    return (now() + 8 * hour) / (24 * hour);
}

int Player::random(int low, int high) {
    return server_.random(low, high);
}

void* Player::findState(std::string_view name, const void* type) {
    const auto found = states_.find(name);
    if (found == states_.end()) return nullptr;
    // The stored pointer is untyped and state() casts it to the type asked for, so a name shared
    // by two types has to stop the program here.
    if (found->second.type != type) {
        engine::logError("sandbox: two state types are named \"{}\"", name);
        std::abort();
    }
    return found->second.state.get();
}

std::optional<SerBuffer> Player::addState(std::string_view name, Slot slot) {
    states_.emplace(name, std::move(slot));
    auto saved = unopened_.extract(std::string(name));
    if (!saved) return {};
    return std::move(saved.mapped());
}

std::string Player::save() const {
    SavedPlayer saved{account_, profile_};
    for (const auto& [name, fields] : unopened_) saved.states[name] = toSaved(fields);
    for (const auto& [name, slot] : states_) saved.states[name] = toSaved(slot.encode());
    const SerBuffer file = encode(saved);
    return {file.bytes().begin(), file.bytes().end()};
}

std::unique_ptr<Player> Player::load(Server& server, std::string_view bytes) {
    SerBuffer file({bytes.begin(), bytes.end()});
    SavedPlayer saved;
    if (!readFields(file, saved)) return nullptr;
    auto player = std::make_unique<Player>(server, saved.account, saved.profile);
    for (auto& [name, state] : saved.states) player->unopened_.emplace(name, std::move(state.bytes));
    return player;
}

}  // namespace sandbox
