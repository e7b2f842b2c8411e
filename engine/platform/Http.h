// GET and POST over http and https. Requests run in order on one worker; replies arrive on the render
// thread, which is also the only thread that may call in here.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// With a body the request is a POST; a form, unless a header says otherwise.
    std::optional<std::string> body;
    HttpHeaders headers;
    /// Comes back in the response, for a handler that serves several requests.
    std::string tag;
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
    /// How long the server may stay silent. A slow download that keeps moving is never cut off.
    std::chrono::milliseconds silenceTimeout = std::chrono::seconds(60);
    size_t maxResponseBytes = 256 << 20;
};

struct HttpResponse {
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    HttpHeaders headers;
    /// Why the request did not succeed. Never holds the URL, whose query may be secret.
    std::string error;
    std::string tag;

    bool succeeded() const { return status >= 200 && status < 300; }
    /// The name is matched without regard to case.
    std::optional<std::string_view> header(std::string_view name) const;
};

class HttpClient {
public:
    /// Called once, in a later frame, unless the request is cancelled. It is also destroyed on the
    /// render thread, so it may hold a Ref to its window.
    using Handler = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;

    HttpClient();
    ~HttpClient();

    RequestId send(HttpRequest request, Handler handler);
    RequestId get(std::string url, Handler handler);
    RequestId post(std::string url, std::string body, Handler handler);

    /// The handler will not be called. An unknown or finished request is ignored.
    void cancel(RequestId id);
    /// Cancels everything and ends the worker without waiting for any server. A later request starts it
    /// again.
    void shutdown();

    /// Whether any handler is still to be called.
    bool isBusy() const;
    /// Blocks until every reply has been posted to the render thread; false when time runs out first.
    bool waitForReplies(std::chrono::milliseconds limit);

private:
    struct State;
    std::unique_ptr<State> state_;
};

HttpClient& http();

/// Percent-encodes a value for a query or a form.
std::string escapeUrl(std::string_view value);

}  // namespace engine
