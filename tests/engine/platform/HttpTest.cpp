/*
 * Runs the HTTP client against a real server on the local machine and checks replies, failures,
 * certificates and cancelling. A reply arrives in the background, but its handler waits for the
 * next frame and runs on the thread that sent the request; fetch() packs this into one call by
 * waiting and then running a frame. One path of the server stays silent until the test is over,
 * which gives timeouts and cancelling something to wait for.
 */
#include "engine/platform/Http.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <latch>

#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

// Runs a server on a free port while it exists.
class Listening {
public:
    explicit Listening(httplib::Server& server)
        : server_(server), port_(server.bind_to_any_port("127.0.0.1")) {
        // A /silent request holds its thread until the test is over, so a second thread is there
        // to answer the rest. The server deletes the pool.
        server.new_task_queue = [] { return new httplib::ThreadPool(2); };
        // The wait below holds the constructor until the server runs, since a stop() before that
        // would be missed.
        thread_ = std::jthread([&server] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Makes listen_after_bind() return. thread_ is the last member, so it is joined before the
    // others go.
    ~Listening() { server_.stop(); }

    int port() const { return port_; }

private:
    httplib::Server& server_;
    int port_;
    std::jthread thread_;
};

class HttpTest : public EngineTest {
protected:
    HttpTest() {
        const auto echo = [](const Request& request, Response& response) {
            response.set_header("X-Seen", request.get_header_value("X-Sent"));
            response.body = request.method + " " + request.get_param_value("q") + request.body;
        };
        server_.Get("/echo", echo).Post("/echo", echo);
        server_.Get("/move", [](const Request& request, Response& response) {
            response.set_redirect(request.get_param_value("to"));
        });
        server_.Get("/silent", [this](const Request&, Response&) {
            silentAsked = true;
            testOver_.wait();
        });
        listening_.emplace(server_);
    }

    ~HttpTest() override {
        // Frees the silent handlers first: the server waits for its threads when listening_ is
        // destroyed, and they would not end.
        testOver_.count_down();
        http().shutdown();
    }

    std::string url(std::string_view path) {
        return fmt::format("http://127.0.0.1:{}{}", listening_->port(), path);
    }

    HttpResponse fetch(HttpRequest request) {
        // The handler writes to this local by reference, so it has to run before fetch() returns.
        HttpResponse reply;
        http().send(std::move(request),
                    [&, thread = std::this_thread::get_id()](const HttpResponse& response) {
                        EXPECT_EQ(std::this_thread::get_id(), thread);
                        reply = response;
                    });
        EXPECT_TRUE(http().waitForReplies(20s));
        EXPECT_TRUE(http().isBusy()) << "the handler waits for the next frame";
        runFrame();
        EXPECT_FALSE(http().isBusy());
        return reply;
    }

    std::atomic<bool> silentAsked = false;

private:
    std::latch testOver_{1};
    // Declared before listening_, which refers to it and so must be destroyed first.
    httplib::Server server_;
    std::optional<Listening> listening_;
};

TEST_F(HttpTest, GetsPostsAndFollowsRedirects) {
    // Escaping keeps "&" and "=" inside q; otherwise the value would end at the "&".
    const HttpResponse got =
        fetch({.url = url("/echo?q=" + escapeUrl("云 &=")), .headers = {{"X-Sent", "1"}}, .tag = "first"});
    EXPECT_TRUE(got.succeeded());
    EXPECT_EQ(got.body, "GET 云 &=");
    EXPECT_EQ(got.header("x-seen"), "1");
    EXPECT_EQ(got.tag, "first");

    const std::string bytes("a\0b", 3);
    // A body turns the request into a POST, and its zero byte gets through.
    EXPECT_EQ(fetch({.url = url("/echo"), .body = bytes}).body, "POST " + bytes);
    EXPECT_EQ(fetch({.url = url("/move?to=/echo")}).body, "GET ");
    const HttpResponse missing = fetch({.url = url("/nothing")});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.succeeded());
}

TEST_F(HttpTest, FailuresSayWhyAndBringNoBody) {
    const std::string file = "file://" + writeFile("secret", "SECRET");
    // A file address fails directly and after a redirect alike. The /echo answer is "GET ", 4
    // bytes against a limit of 3.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{.url = file}, "protocol"},
        {{.url = url("/move?to=" + file)}, "protocol"},
        {{.url = "http://127.0.0.1:1/"}, "connect"},
        {{.url = url("/echo"), .maxResponseBytes = 3}, "size"},
        {{.url = url("/silent"), .silenceTimeout = 100ms}, "Timeout"},
    };
    for (const auto& [request, reason] : cases) {
        const HttpResponse response = fetch(request);
        // These failures give status 0, unlike the 404 above, which is an answer from the server.
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_EQ(response.body, "");
        EXPECT_THAT(response.error, HasSubstr(reason));
    }
}

TEST_F(HttpTest, RefusesASelfSignedCertificate) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed with its own key, so no known authority vouches for it.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer server(certificate.get(), key.get());
    const Listening listening(server);

    EXPECT_THAT(fetch({.url = fmt::format("https://127.0.0.1:{}/", listening.port())}).error,
                HasSubstr("certificate"));
}

TEST_F(HttpTest, CancellingAndShuttingDownWaitForNoServer) {
    const auto never = [](const HttpResponse&) { ADD_FAILURE() << "a cancelled handler ran"; };
    const auto running = http().get(url("/silent"), never);
    // Waits until the server holds the request, and clears the flag for the last one.
    ASSERT_TRUE(waitUntil([this] { return silentAsked.exchange(false); }));
    http().cancel(http().get(url("/silent"), never));
    http().cancel(running);

    // Already answered, but cancelled before the frame that would run its handler.
    const auto answered = http().get(url("/echo"), never);
    ASSERT_TRUE(http().waitForReplies(20s));
    http().cancel(answered);

    const Ref<Node> window = make<Node>();
    http().get(url("/silent"), [window, never](const HttpResponse& response) { never(response); });
    ASSERT_TRUE(waitUntil([this] { return silentAsked.load(); }));
    const auto start = std::chrono::steady_clock::now();
    http().shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_FALSE(http().isBusy());
    // A handler left over after shutdown() would run here and fail the test.
    runFrame();
}

}  // namespace
}  // namespace engine
