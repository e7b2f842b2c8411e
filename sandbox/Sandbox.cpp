/*
 * Joins the socket sessions and the HTTP service to the server's handlers, and lets a test disturb
 * the traffic on its way. serveSockets reads the requests, and takeIn records each one and then
 * drops, holds, delays or queues it. Game requests are answered from the server's agenda, which
 * moves only when advance passes game time, so settle can serve the sockets without answering any
 * of them. A request that is let through goes from ask to answerOldest, which hands it to the
 * server and reports what went wrong.
 */
#include "sandbox/Sandbox.h"

#include <fstream>

#include "Common/Lookup.h"
#include "Common/net/AccountMessages.h"
#include "Game/login/data/LoginMessages.h"
#include "engine/core/Log.h"
#include "sandbox/Features.h"
#include "sandbox/Hex.h"
#include "sandbox/HttpService.h"
#include "sandbox/Loopback.h"
#include "sandbox/SocketSession.h"
#include "sandbox/login/LoginServer.h"

namespace sandbox {
namespace {

// Real time, unlike the save interval below, which counts game seconds.
constexpr std::chrono::seconds settleLimit{20};
constexpr std::chrono::microseconds settlePause{50};
constexpr double saveIntervalSeconds = 5;
constexpr int notFound = 404;
constexpr int serviceUnavailable = 503;

struct Refusal {
    int code = 0;
    /// Without one, the next request that can be refused.
    std::optional<MessageId> id;
};

struct Question {
    // Weak, because the connection may close while its request is held or waits for its time; the
    // answer is then dropped.
    std::weak_ptr<SocketSession> sender;
    SeenRequest request;
    // Settled when the request arrives, so a held or late request keeps the refusal it was given.
    std::optional<int> refusal;
};

}  // namespace

struct Sandbox::State {
    explicit State(const Options& options) : server(options.dataFolder, options.startTime, options.seed) {}

    void serveSockets();
    void acceptSessions();
    void takeIn(const std::shared_ptr<SocketSession>& session, SeenRequest request);
    void answerOldest();
    void ask(Question question);
    std::optional<int> takeRefusal(MessageId request);
    HttpAnswer answerHttp(const HttpCall& call);
    bool isLevelWith(const LinkProgress& client) const;
    void report(std::string problem);

    Server server;
    // Sessions get its address only if it is open when they are accepted, so it is opened before
    // the first of them. Declared ahead of the sessions, it also outlives them here.
    std::ofstream wireLog;
    engine::Descriptor listener = listenOnLoopback();
    std::vector<std::shared_ptr<SocketSession>> sessions;
    HttpService http{host};
    // Null until logInDirectly; from then on each new connection is bound to this player when
    // accepted. The server's accounts own it.
    Player* directPlayer = nullptr;
    std::vector<Refusal> refusals;
    bool silent = false;
    bool holding = false;
    std::deque<Question> held;
    /// Those held, or all when empty.
    std::vector<MessageId> heldIds;
    std::vector<MessageId> late;
    double lateSeconds = 0;
    std::optional<std::string> outage;
    // Each entry has exactly one answerOldest waiting in the agenda: ask adds both, and
    // answerOldest removes one entry. Adding or removing entries elsewhere would break that and
    // could leave answerOldest with an empty queue.
    std::deque<Question> unanswered;
    // In the server's elapsed seconds. A moment already past delays nothing.
    double stalledUntil = 0;
    Tampering tampering;
    double lastSave = 0;
    std::vector<SeenRequest> requests;
    std::vector<std::string> problems;
};

void Sandbox::State::serveSockets() {
    acceptSessions();
    for (const auto& session : sessions) {
        for (SeenRequest& request : session->serve()) takeIn(session, std::move(request));
        // The server holds bare pointers, so a closed session leaves its list before the erase
        // below can destroy it.
        if (!session->isOpen()) std::erase(server.sessions_, session.get());
    }
    std::erase_if(sessions, [](const auto& session) { return !session->isOpen(); });
    http.serve([this](const HttpCall& call) { return answerHttp(call); });
}

void Sandbox::State::acceptSessions() {
    while (engine::Descriptor socket = acceptFrom(listener)) {
        sessions.push_back(std::make_shared<SocketSession>(
            std::move(socket), wireLog.is_open() ? &wireLog : nullptr, tampering));
        if (directPlayer) server.logIn(*sessions.back(), *directPlayer);
    }
}

void Sandbox::State::takeIn(const std::shared_ptr<SocketSession>& session, SeenRequest request) {
    requests.push_back(request);
    // After the recording but before takeRefusal, so an unanswered request is still seen and uses
    // up no refusal.
    if (silent) return;
    Question question{session, request, takeRefusal(request.id)};
    // Heartbeats pass by both the holding and the late list.
    if (request.id == AccountHeart::id) return ask(std::move(question));
    // Holding comes before lateness: a held request that is let go takes only the usual delay,
    // even if its id is on the late list.
    if (holding && (heldIds.empty() || contains(heldIds, request.id)))
        return held.push_back(std::move(question));
    // A late answer is not under way until it is due, so that the game's clock runs on meanwhile.
    if (contains(late, request.id)) return server.after(lateSeconds, [this, question] { ask(question); });
    ask(std::move(question));
}

void Sandbox::State::ask(Question question) {
    unanswered.push_back(std::move(question));
    // The answer falls due at the later of now plus the usual delay and the end of the stall. With
    // a stall until 12, a request at 11 is answered at 12 and one at 11.99 at 12.04. The timer
    // names no question but takes the oldest, so the order holds even if a shorter stall is set in
    // between.
    server.after(std::max<double>(answerDelaySeconds, stalledUntil - server.elapsed()),
                 [this] { answerOldest(); });
}

void Sandbox::State::answerOldest() {
    const auto [sender, request, refusal] = std::move(unanswered.front());
    // Removed before the handler runs, so that isBusy no longer counts a request that is being
    // answered.
    unanswered.pop_front();
    const auto session = sender.lock();
    if (!session) return;
    if (auto problem = server.handle(*session, request.id, request.fields, refusal)) report(*problem);
}

std::optional<int> Sandbox::State::takeRefusal(MessageId request) {
    // What was meant for a feature must not spoil the requests of the next login.
    if (request == VersionCheck::id || request == AccountLogin::id)
        std::erase_if(refusals, [](const Refusal& one) { return !one.id; });
    const bool anyWillDo = request != AccountHeart::id && server.canRefuse(request);
    // The first refusal in the list that fits wins, whether or not it names an id. With code 5 for
    // any request ahead of code 7 for this one, a refusable request takes 5 and leaves 7; one that
    // cannot be refused in general takes 7.
    const auto found = std::ranges::find_if(
        refusals, [&](const Refusal& one) { return one.id ? one.id == request : anyWillDo; });
    if (found == refusals.end()) return {};
    const int code = found->code;
    refusals.erase(found);
    return code;
}

HttpAnswer Sandbox::State::answerHttp(const HttpCall& call) {
    if (outage && call.path.starts_with(*outage)) return {.status = serviceUnavailable};
    if (std::optional<HttpAnswer> answer = server.handle(call)) return std::move(*answer);
    report(fmt::format("{} {} has no answer", call.method, call.path));
    return {.status = notFound};
}

// Whether nothing is under way between this client and the sandbox. No link, an ended one or one
// to another port leaves nothing to wait for; a link to this port counts only once it is connected
// and one of the sessions agrees.
bool Sandbox::State::isLevelWith(const LinkProgress& client) const {
    if (client.state == LinkState::none || client.state == LinkState::ended) return true;
    if (client.serverPort != server.gamePort()) return true;
    return client.state == LinkState::connected &&
           std::ranges::any_of(sessions, [&](const auto& session) { return session->isLevelWith(client); });
}

void Sandbox::State::report(std::string problem) {
    engine::logInfo("sandbox: {}", problem);
    problems.push_back(std::move(problem));
}

Sandbox::Sandbox(const Options& options) : state_(std::make_unique<State>(options)) {
    state_->late = options.late;
    state_->lateSeconds = options.lateSeconds;
    engine::verify(static_cast<bool>(state_->listener), "the sandbox found no port for the game");
    if (!options.wireLog.empty()) {
        state_->wireLog.open(options.wireLog, std::ios::app);
        if (!state_->wireLog) engine::logError("sandbox: cannot write {}", options.wireLog.string());
    }
    // The ports were chosen when State was built, so the server can only learn them now.
    server().gamePort_ = portOf(state_->listener);
    server().httpUrl_ = fmt::format("http://{}:{}/", host, httpPort());
    server().salesRunning_ = options.salesRunning;
    // The fraction is cut off: 90.7 ends the phase 90 seconds after the start.
    if (options.goldenEggEnds > 0)
        server().goldenEggEnds_ = options.startTime + static_cast<uint32_t>(options.goldenEggEnds);
    // Last, so that the features find the ports and options in place when they register.
    serveAllFeatures(server());
}

Sandbox::~Sandbox() {
    server().savePlayers();
}

uint16_t Sandbox::gamePort() const {
    return state_->server.gamePort();
}

uint16_t Sandbox::httpPort() const {
    return state_->http.port();
}

std::string Sandbox::httpUrl() const {
    return state_->server.httpUrl();
}

Server& Sandbox::server() {
    return state_->server;
}

void Sandbox::advance(float seconds) {
    // Time first: a request then has the same age whether it is read here or in the settle that follows.
    server().passTime(seconds);
    state_->serveSockets();
    // Counted from the last save, not on a fixed grid: with steps of 2 seconds the saves come at
    // 6, 12 and 18.
    if (server().elapsed() - state_->lastSave < saveIntervalSeconds) return;
    state_->lastSave = server().elapsed();
    server().savePlayers();
}

// Serves at least once before it compares, and tries again after a short real pause. Requests read
// here are queued, and their answers wait for the next advance.
bool Sandbox::settle(const std::function<LinkProgress()>& client, const std::function<bool()>& httpIsIdle) {
    const auto deadline = std::chrono::steady_clock::now() + settleLimit;
    do {
        state_->serveSockets();
        if (state_->isLevelWith(client()) && (!httpIsIdle || httpIsIdle())) return true;
        std::this_thread::sleep_for(settlePause);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

bool Sandbox::isBusy() const {
    return !state_->unanswered.empty();
}

std::optional<double> Sandbox::secondsToNextWork(const LinkProgress& client) const {
    if (!state_->isLevelWith(client)) return 0.0;
    const auto& agenda = state_->server.agenda_;
    if (agenda.empty()) return std::nullopt;
    // With work due at 12.5 and the clock at 12.2 this gives 0.3; overdue work gives 0. Held
    // requests are not in the agenda and so set no time.
    return std::max(0.0, agenda.begin()->first - state_->server.elapsed());
}

Player& Sandbox::logInDirectly(Profile profile, uint16_t serverId) {
    // The profile's name is also the account's, so each profile has one sample player, which is
    // loaded again if it was saved.
    Player& player = server().player(std::string(nameOf(profile)), profile);
    // Set before the logins below, because their actions run at once and may look at it.
    if (serverId != 0) player.state<LoginServer>().id = serverId;
    state_->directPlayer = &player;
    for (const auto& session : state_->sessions) server().logIn(*session, player);
    return player;
}

void Sandbox::refuseNext(int code, std::optional<MessageId> id) {
    state_->refusals.push_back({code, id});
}

bool Sandbox::push(std::string_view name) {
    const Server::PlayerAction* action = valueAt(server().offeredPushes_, name);
    if (!action) return false;
    std::vector<Player*> served;
    for (const Session* session : server().sessions_) {
        // A player with several connections gets the action once; Player::pushBytes already sends
        // to all of them.
        if (!contains(served, session->player())) (*action)(*served.emplace_back(session->player()));
    }
    return true;
}

bool Sandbox::pushHex(MessageId id, std::string_view fields) {
    const std::optional<SerBuffer> bytes = fromHex(fields);
    if (!bytes) return false;
    // Reaches connections that have not logged in too, unlike push by name.
    for (const auto& session : state_->sessions) session->pushBytes(id, *bytes);
    return true;
}

void Sandbox::pushRaw(std::span<const uint8_t> bytes) {
    for (const auto& session : state_->sessions) session->pushRaw(bytes);
}

void Sandbox::drop() {
    for (const auto& session : state_->sessions) session->close();
}

void Sandbox::setSilent(bool silent) {
    state_->silent = silent;
}

void Sandbox::stall(double seconds) {
    // Replaces an earlier stall. Answers already in the agenda keep their due time.
    state_->stalledUntil = server().elapsed() + seconds;
}

void Sandbox::holdReplies(std::vector<MessageId> ids) {
    // This call clears heldIds, so the new ids must be stored after it. Requests already held stay
    // held, whatever the new ids are.
    holdReplies(true);
    state_->heldIds = std::move(ids);
}

void Sandbox::holdReplies(bool hold) {
    state_->holding = hold;
    state_->heldIds.clear();
    if (hold) return;
    // The list is emptied first, and each question then takes the usual delay, or the rest of a
    // stall, like a new one.
    for (Question& question : std::exchange(state_->held, {})) state_->ask(std::move(question));
}

void Sandbox::releaseReplies(MessageId id) {
    std::deque<Question> kept, released;
    for (Question& question : state_->held)
        (question.request.id == id ? released : kept).push_back(std::move(question));
    state_->held = std::move(kept);
    for (Question& question : released) state_->ask(std::move(question));
}

void Sandbox::setTampering(Tampering tampering) {
    state_->tampering = std::move(tampering);
}

void Sandbox::setOutage(std::optional<std::string> path) {
    state_->outage = std::move(path);
}

std::vector<std::string> Sandbox::pushNames() const {
    std::vector<std::string> names;
    for (const auto& [name, action] : state_->server.offeredPushes_) names.push_back(name);
    return names;
}

const std::vector<SeenRequest>& Sandbox::requests() const {
    return state_->requests;
}

void Sandbox::forgetRequests() {
    state_->requests.clear();
}

std::vector<std::string> Sandbox::takeProblems() {
    return std::exchange(state_->problems, {});
}

}  // namespace sandbox
