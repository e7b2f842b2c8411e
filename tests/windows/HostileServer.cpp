/*
 * Plays a server that sends damaged replies. While the sandbox answers normally, keep() stores
 * samples of each message, and attack() later delivers them cut short, garbled or replaced by
 * noise to whatever handlers are registered. The loops over windows open each one, attack it and
 * go back to the stored home state. comeHome() sets that state and the handler counts against
 * which a window's own handlers are told apart, so it must run again after each new login.
 */
#include "tests/windows/HostileServer.h"

namespace hostile {

using sandbox::Sandbox;

HostileServer::HostileServer() {
    // Both the layouts and the recording are switched on before the game starts, so that the
    // replies to the login are kept as samples too.
    sandbox::WrittenLayouts::keep(true);
    journey_.sandbox().setTampering([this](MessageId id, Bytes& fields) { keep(id, fields); });
    step("start veteran");
    comeHome();
}

void HostileServer::forEachWindow(const std::vector<bench::WindowOpener>& windows,
                                  const std::function<void(const bench::WindowOpener&)>& attack) {
    for (const bench::WindowOpener& window : windows) {
        SCOPED_TRACE(window.name);
        try {
            // From here heard_ gathers only what arrives for this window.
            heard_.clear();
            window.open();
            journey_.waitForReplies();
            attack(window);
            goHome();
            failOnMissingPackageParts(window.name);
        } catch (const desktop::Failure& failure) {
            desktop::reportScreen(journey_);
            // FAIL() also leaves the function, so the windows after this one are not tried.
            FAIL() << window.name << ": " << failure.what();
        }
    }
}

void HostileServer::forEachWindowId(
    const std::vector<bench::WindowOpener>& windows,
    const std::function<void(const bench::WindowOpener&, MessageId)>& attack) {
    forEachWindow(windows, [&](const bench::WindowOpener& window) {
        // What answered the window's requests may be heard by the managers alone.
        std::set<MessageId> ids = heard_;
        // Messages without a handler would reach nobody. The kick is left out because it ends the
        // login, which logOutAndBackIn() does on purpose.
        std::erase_if(ids, [](MessageId id) {
            return id == AccountKick::id || SocketClient::getInstance()->handlerCount(id) == 0;
        });
        for (const MessageId id : screenIds()) ids.insert(id);
        for (const MessageId id : ids) {
            // An earlier attack may have closed the window, and its handlers went with it. It is
            // opened again so that this message is heard.
            if (SocketClient::getInstance()->handlerCount(id) == 0) {
                goHome();
                window.open();
                journey_.waitForReplies();
            }
            attack(window, id);
            // With the client gone there is nobody left to deliver to.
            if (!SocketClient::isAlive()) return;
        }
    });
}

void HostileServer::goHome() {
    // Replies still on their way are let in first, or they would land on the restored home.
    journey_.waitForReplies();
    home_->restore();
}

void HostileServer::comeHome() {
    home_.emplace(journey_);
    homeIds_.clear();
    const SocketClient* client = SocketClient::getInstance();
    for (const MessageId id : client->registeredIds()) homeIds_[id] = client->handlerCount(id);
}

// Gives only messages that nobody handles at home, so one that both home and the window listen to
// is missing here; screenIds() has it.
std::vector<MessageId> HostileServer::windowIds() const {
    std::vector<MessageId> ids;
    for (const MessageId id : SocketClient::getInstance()->registeredIds()) {
        if (!homeIds_.contains(id)) ids.push_back(id);
    }
    return ids;
}

std::vector<MessageId> HostileServer::screenIds() const {
    const SocketClient* client = SocketClient::getInstance();
    std::vector<MessageId> ids;
    for (const MessageId id : client->registeredIds()) {
        const auto home = homeIds_.find(id);
        // A message known at home counts too if it has gained a handler: with one at home and two
        // now, a window has added its own.
        if (home == homeIds_.end() || client->handlerCount(id) > home->second) ids.push_back(id);
    }
    return ids;
}

// Taken from the counts stored by comeHome(), so a window that is open now makes no difference.
std::vector<MessageId> HostileServer::homeIds() const {
    std::vector<MessageId> ids;
    for (const auto& [id, handlers] : homeIds_) ids.push_back(id);
    std::erase(ids, AccountKick::id);
    return ids;
}

std::vector<MessageId> HostileServer::allIds() {
    std::vector<MessageId> ids = SocketClient::getInstance()->registeredIds();
    std::erase(ids, AccountKick::id);
    return ids;
}

std::vector<Bytes> HostileServer::samplesOf(MessageId id) const {
    const auto found = samples_.find(id);
    // A message that was never heard gets one empty sample rather than no sample, so that picking
    // one and looping over them still work.
    return found == samples_.end() ? std::vector<Bytes>{{}} : found->second;
}

// The pointer leads into layouts_, where keep() may erase the entry when a longer reply arrives.
const sandbox::WireLayout* HostileServer::layoutOf(const Bytes& sample) const {
    const auto found = layouts_.find(sample);
    return found == layouts_.end() ? nullptr : &found->second;
}

void HostileServer::deliver(MessageId id, Bytes fields) {
    SocketClient::deliver({id, SerBuffer(std::move(fields))});
    // The count runs on across calls and messages, so single deliveries also lead to a frame in
    // time.
    if (++deliveries_ % deliveriesPerFrame == 0) journey_.runFrame();
}

Bytes HostileServer::noise() {
    Bytes bytes(300);
    // One share of zeros is drawn for the whole reply. At 80, about 240 of the 300 bytes are zero;
    // of the other 60, about 40 are small numbers from 1 to 8 and 20 are edge bytes.
    const int zeros = dice_.between(50, 95);
    for (uint8_t& byte : bytes) {
        if (dice_.below(100) < zeros) continue;
        byte = dice_.below(3) ? dice_.between(1, 8) : dice_.pick(edgeBytes);
    }
    return bytes;
}

Bytes HostileServer::garbled(MessageId id) {
    Bytes fields = dice_.pick(samplesOf(id));
    desktop::garble(fields, dice_);
    return fields;
}

void HostileServer::attack(MessageId id) {
    constexpr int garbledRounds = 8;
    // Each handler hears every cut, but a window that redraws a long list after each frame's replies would
    // take most of the time redrawing it: the cuts of a long reply share out this many frames.
    constexpr size_t mostFramesPerReply = 64;
    SCOPED_TRACE(id);
    for (const Bytes& sample : samplesOf(id)) {
        // A sample of 6,400 bytes gives 6400 / 64 + 1 = 101 cuts per frame, so its 6,401 cuts take
        // 63 frames. A short one keeps the usual number.
        const size_t cutsPerFrame =
            std::max<size_t>(deliveriesPerFrame, sample.size() / mostFramesPerReply + 1);
        // Runs from no bytes up to and including the full length, so a reply of 10 bytes is
        // delivered 11 times.
        for (size_t length = 0; length <= sample.size(); ++length) {
            // Goes round deliver(), whose own frame count would bring back the frames that
            // cutsPerFrame saves.
            SocketClient::deliver(
                {id, SerBuffer(Bytes(sample.begin(), sample.begin() + static_cast<ptrdiff_t>(length)))});
            if (length % cutsPerFrame == cutsPerFrame - 1) journey_.runFrame();
        }
        deliver(id, sample);
    }
    for (int round = 0; round < garbledRounds; ++round) deliver(id, garbled(id));
    deliver(id, {0xFF, 0xFF});  // A count of 65,535 and no element, where a list comes first.
    deliver(id, noise());
}

void HostileServer::deliverAnywhere() {
    const std::vector<MessageId> ids = allIds();
    if (ids.empty()) return;
    const MessageId id = dice_.pick(ids);
    // One time in four the bytes come from a message picked anew, so a handler may get fields
    // meant for another.
    deliver(id, garbled(dice_.oneIn(4) ? dice_.pick(ids) : id));
}

void HostileServer::logOutAndBackIn(uint8_t reason) {
    journey_.sandbox().pushHex(AccountKick::id, fmt::format("{:02x}", reason));
    journey_.sandbox().drop();
    // hasSent() looks through the whole list, so requests from before the drop must go or the
    // reconnect would seem done at once.
    journey_.forgetRequests();
    reconnect();
    journey_.waitUntil(
        [&] {
            const bool loading = hasSent(RoleInfo::id);
            // Happens once, on the check that ends the wait: the role has been asked for, and a
            // garbled message arrives in the middle of loading.
            if (loading) deliverAnywhere();
            return loading;
        },
        "the reconnect does not log in");
    step("tap onClickEnterGame");
    step("expect window Zan_SceneMain");
    // The new login has registered its handlers again, so the home state and the counts are taken
    // afresh.
    comeHome();
}

/// Taps OK until the lost connection's box has it, since a push may have brought another box with an OK over
/// it. An opener may also have laid its window over everything, where no player could tap past it; that goes
/// first.
void HostileServer::reconnect() {
    // The heartbeat request is the sign that the connection is back. The limit ends the loop when
    // it does not come, and the caller's wait then reports it.
    constexpr int mostBoxes = 4;
    for (int box = 0; box < mostBoxes && !hasSent(AccountHeart::id); ++box) {
        try {
            step("tap \"确定\"");
        } catch (const desktop::Failure&) {
            home_->restore();
        }
        journey_.wait(Sandbox::answerDelaySeconds * 2);
    }
}

// Whatever the server sends, a picture or a text that the package lacks is the package's fault.
void HostileServer::failOnMissingPackageParts(const std::string& window) {
    const std::vector<std::string> errors = journey_.log().errors();
    // A log shorter than what was already seen has been started anew, so it is read from its
    // beginning.
    if (errorsSeen_ > errors.size()) errorsSeen_ = 0;
    for (size_t index = errorsSeen_; index < errors.size(); ++index) {
        const std::string& error = errors[index];
        if (error.find("no such picture") != error.npos || error.starts_with("find "))
            ADD_FAILURE() << window << ": " << error;
    }
    errorsSeen_ = errors.size();
}

bool HostileServer::hasSent(MessageId id) const {
    return std::ranges::any_of(journey_.requests(), [id](const auto& request) { return request.id == id; });
}

// Keeps two samples at most: the first reply for good, and the longest of the later ones. For
// lengths 10, 4, 7 and 5 it ends with 10 and 7.
void HostileServer::keep(MessageId id, const Bytes& fields) {
    heard_.insert(id);
    std::vector<Bytes>& kept = samples_[id];
    if (kept.size() < 2) {
        kept.push_back(fields);
    } else if (fields.size() > kept.back().size()) {
        // Layouts are found by the bytes themselves. If both samples are equal they share one
        // entry, which the first still needs.
        if (kept.front() != kept.back()) layouts_.erase(kept.back());
        kept.back() = fields;
    } else {
        return;
    }
    if (auto layout = sandbox::WrittenLayouts::of(id, fields)) layouts_[fields] = std::move(*layout);
}

}  // namespace hostile
