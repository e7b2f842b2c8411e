// What a feature of the sandbox is written against. A feature is one function in sandbox/<area>/, listed
// in Features.cpp, that says how requests are answered:
//
//     void serveRankUp(Server& server) {
//         server.answer([](Player& player, const GerUpRank& request) {
//             player.push(GerUpdate{...});
//             return GerUpRankResult{1, request.target, request.material};
//         });
//     }
#pragma once

#include <filesystem>
#include <random>

#include "sandbox/Handler.h"
#include "sandbox/HttpRoute.h"

namespace sandbox {

class Server {
public:
    using PlayerAction = std::function<void(Player&)>;

    Server(std::filesystem::path dataFolder, uint32_t startTime, uint32_t seed);

    /// The handler is a lambda or a function of `(Player&, const Request&)`, or of `(Session&, ...)` if it
    /// needs no login. It returns its reply, a std::optional of it, or nothing. A later handler of the same
    /// request replaces it.
    /// Its reply must be one that the client knows for the request's answer.
    template <class Handler>
    void answer(Handler handler) {
        using Shape = detail::Shape<Handler>;
        if constexpr (!std::is_void_v<typename Shape::Reply>) {
            static_assert(isAnsweredBy<typename Shape::Request>(Shape::Reply::id),
                          "the request's message names no such answer");
        }
        answer(Shape::Request::id, std::move(handler));
    }

    /// For twins, which share field lists under other ids.
    template <class Handler>
    void answer(MessageId requestId, Handler handler) {
        answer(requestId, detail::replyIdOf<Handler>(), std::move(handler));
    }

    template <class Handler>
    void answer(MessageId requestId, MessageId replyId, Handler handler) {
        using Reply = detail::Shape<Handler>::Reply;
        SerBuffer (*refusal)(int) = nullptr;
        if constexpr (!std::is_void_v<Reply>) refusal = &detail::refusal<Reply>;
        answers_[requestId] = {detail::toBytesHandler(replyId, std::move(handler)), replyId, refusal};
    }

    /// A refused request gets the reply `refused<Reply>(code)`.
    /// Where that will not do, give a handler of `(Player&, const Request&, int code)`.
    template <class Handler>
    void refuseWith(Handler handler) {
        refuseWith(detail::Shape<Handler>::Request::id, detail::replyIdOf<Handler>(), std::move(handler));
    }

    template <class Handler>
    void refuseWith(MessageId requestId, MessageId replyId, Handler handler) {
        refusals_[requestId] = detail::toBytesHandler(replyId, std::move(handler));
    }

    /// For what the server pushes unasked after a login.
    void onLogin(PlayerAction action);
    /// A push that a journey can ask for by name.
    void offerPush(std::string name, PlayerAction action);
    /// Serves GET and POST of a path. One that ends in "*" serves all that start so.
    void route(std::string path, HttpHandler handler);

    // Players.

    /// Null when the account has neither played in this run nor been saved.
    Player* findPlayer(const std::string& account);
    /// The first player logged in now for whom it holds, or null.
    Player* findOnline(const std::function<bool(Player&)>& isWanted);
    /// The profile counts only when the account is new.
    Player& player(const std::string& account, Profile profile);
    /// Binds the connection to the player and runs the `onLogin` actions.
    void logIn(Session& session, Player& player);
    /// The same, but the actions wait for a request. A client that logs in properly makes its managers
    /// anew afterwards, and would miss what is pushed before then.
    void logIn(Session& session, Player& player, MessageId greetAt);
    /// Writes those that have changed into the data folder.
    void savePlayers();

    // Time and chance.

    uint32_t now() const { return startTime_ + static_cast<uint32_t>(elapsed_); }
    /// Whether the limited-time sales run from the start (the sandbox's option).
    bool salesRunning() const { return salesRunning_; }
    /// When the golden egg's smashing ends unsaid (the sandbox's option); 0 for its own rounds.
    uint32_t goldenEggEnds() const { return goldenEggEnds_; }
    /// Seconds of game time since the start.
    double elapsed() const { return elapsed_; }
    /// Runs what falls due on the way.
    void passTime(double seconds);
    void after(double seconds, std::function<void()> work);
    int random(int low, int high);

    /// The game server's port, for the server list, and the HTTP services' "http://host:port/".
    uint16_t gamePort() const { return gamePort_; }
    const std::string& httpUrl() const { return httpUrl_; }

private:
    friend class Player;
    friend class Sandbox;

    struct Answer {
        BytesHandler handler;
        MessageId replyId = 0;
        SerBuffer (*refusal)(int code) = nullptr;
    };

    struct Account {
        std::unique_ptr<Player> player;
        std::string savedBytes;
    };

    /// Whether the request has a reply to refuse it with.
    bool canRefuse(MessageId id) const;
    /// Answers what was wrong with the request, if anything.
    std::optional<std::string> handle(Session& session, MessageId id, SerBuffer request,
                                      std::optional<int> refusalCode);
    std::optional<HttpAnswer> handle(const HttpCall& call);
    void greet(Session& session);
    std::filesystem::path fileOf(const std::string& account) const;

    std::map<MessageId, Answer> answers_;
    std::map<MessageId, BytesHandler> refusals_;
    std::vector<PlayerAction> loginActions_;
    std::map<std::string, PlayerAction, std::less<>> offeredPushes_;
    std::map<std::string, HttpHandler> routes_;
    std::map<std::string, Account> accounts_;
    /// Those that are logged in.
    std::vector<Session*> sessions_;
    std::multimap<double, std::function<void()>> agenda_;
    std::filesystem::path dataFolder_;
    uint32_t startTime_;
    bool salesRunning_ = false;
    uint32_t goldenEggEnds_ = 0;
    double elapsed_ = 0;
    std::mt19937 dice_;
    uint16_t gamePort_ = 0;
    std::string httpUrl_;
};

}  // namespace sandbox
