/*
 * Keeps the handlers, accounts, logged-in sessions and game clock that the features share.
 * Features register answers, refusals, routes and login actions, and handle looks them up for each
 * request. Accounts come from memory first, then from the data folder, and are written back only
 * when their bytes differ. Delayed work waits in an agenda ordered by due time, which runs only
 * inside passTime.
 */
#include "sandbox/Server.h"

#include "Common/Lookup.h"
#include "Game/player/data/Account.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"

namespace sandbox {

Server::Server(std::filesystem::path dataFolder, uint32_t startTime, uint32_t seed)
    : dataFolder_(std::move(dataFolder)), startTime_(startTime), dice_(seed) {}

void Server::onLogin(PlayerAction action) {
    loginActions_.push_back(std::move(action));
}

void Server::offerPush(std::string name, PlayerAction action) {
    offeredPushes_[std::move(name)] = std::move(action);
}

void Server::route(std::string path, HttpHandler handler) {
    routes_[std::move(path)] = std::move(handler);
}

// A handler given to refuseWith is not enough alone: the request needs a normal answer as well.
bool Server::canRefuse(MessageId id) const {
    const Answer* answer = valueAt(answers_, id);
    return answer && (answer->refusal || refusals_.contains(id));
}

std::optional<std::string> Server::handle(Session& session, MessageId id, SerBuffer request,
                                          std::optional<int> refusalCode) {
    // Before the handler, so that what the login actions push goes out ahead of this reply.
    if (session.greetAt_ == id) greet(session);
    const Answer* answer = valueAt(answers_, id);
    if (!answer) return fmt::format("request {} has no answer", id);

    // A handler given to refuseWith goes first. Without one the pointer is null, and the answer's
    // own refusal is sent under its usual reply id, without decoding the request.
    const BytesHandler* handler = refusalCode ? valueAt(refusals_, id) : &answer->handler;
    if (!handler) {
        if (!answer->refusal) return fmt::format("request {} has no reply to refuse it with", id);
        session.pushBytes(answer->replyId, answer->refusal(*refusalCode));
        return {};
    }
    switch ((*handler)(session, request, refusalCode.value_or(0))) {
        case Outcome::answered: break;
        case Outcome::cutShort: return fmt::format("request {} was cut short", id);
        case Outcome::bytesLeft:
            return fmt::format("request {} left {} bytes undecoded", id, request.remaining());
        case Outcome::notLoggedIn: return fmt::format("request {} came before the login", id);
    }
    return {};
}

std::optional<HttpAnswer> Server::handle(const HttpCall& call) {
    if (const HttpHandler* handler = valueAt(routes_, call.path)) return (*handler)(call);
    for (size_t length = call.path.size(); length > 0; --length) {
        if (const HttpHandler* handler = valueAt(routes_, call.path.substr(0, length) + "*"))
            return (*handler)(call);
    }
    return {};
}

// Escaped, because the account comes from the client.
std::filesystem::path Server::fileOf(const std::string& account) const {
    return dataFolder_ / (engine::escapeUrl(account) + ".player");
}

Player* Server::findOnline(const std::function<bool(Player&)>& isWanted) {
    for (Session* session : sessions_) {
        if (Player* player = session->player(); player && isWanted(*player)) return player;
    }
    return nullptr;
}

Player* Server::findPlayer(const std::string& account) {
    if (const Account* known = valueAt(accounts_, account)) return known->player.get();
    if (dataFolder_.empty()) return nullptr;
    const std::optional<std::string> bytes = engine::readFile(fileOf(account));
    std::unique_ptr<Player> saved = bytes ? Player::load(*this, *bytes) : nullptr;
    if (!saved) return nullptr;
    // The file's bytes are kept beside the player, so that savePlayers leaves the file alone until
    // something changes.
    return (accounts_[account] = {std::move(saved), *bytes}).player.get();
}

Player& Server::player(const std::string& account, Profile profile) {
    if (Player* known = findPlayer(account)) return *known;
    return *(accounts_[account] = {std::make_unique<Player>(*this, account, profile)}).player;
}

void Server::logIn(Session& session, Player& player) {
    // The empty id never matters, because greet clears it at once.
    logIn(session, player, {});
    greet(session);
}

void Server::logIn(Session& session, Player& player, MessageId greetAt) {
    session.player_ = &player;
    session.greetAt_ = greetAt;
    // A second login on the same connection changes its player but must not list it twice, or
    // pushes would go out double.
    if (!contains(sessions_, &session)) sessions_.push_back(&session);
}

void Server::greet(Session& session) {
    // Cleared first, so that the actions run once for each login.
    session.greetAt_.reset();
    for (const PlayerAction& action : loginActions_) action(*session.player());
}

void Server::savePlayers() {
    if (dataFolder_.empty()) return;
    for (auto& [name, account] : accounts_) {
        std::string bytes = account.player->save();
        if (bytes == account.savedBytes) continue;
        // The remembered bytes change only after a successful write, so a failed one is tried
        // again at the next save.
        if (engine::replaceFile(fileOf(name), bytes)) {
            account.savedBytes = std::move(bytes);
        } else {
            engine::logInfo("sandbox: cannot write {}", fileOf(name).string());
        }
    }
}

void Server::passTime(double seconds) {
    const double end = elapsed_ + seconds;
    while (!agenda_.empty() && agenda_.begin()->first <= end) {
        // Taken out before it runs, so that the work may add to the agenda.
        const auto due = agenda_.extract(agenda_.begin());
        // The clock stands at the due time while the work runs, so delays chain exactly. From 10,
        // passing 5 seconds, work due at 12 that calls after(2) has its follow-up at 14, still
        // within this call; after(4) would wait at 16.
        elapsed_ = std::max(elapsed_, due.key());
        due.mapped()();
    }
    elapsed_ = std::max(elapsed_, end);
}

void Server::after(double seconds, std::function<void()> work) {
    // Work with the same due time runs in the order it was added.
    agenda_.emplace(elapsed_ + seconds, std::move(work));
}

int Server::random(int low, int high) {
    // A high below low counts as low, since the distribution needs an ordered range: random(5, 3)
    // gives 5.
    return std::uniform_int_distribution(low, std::max(low, high))(dice_);
}

}  // namespace sandbox
