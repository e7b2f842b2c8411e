/*
 * Runs HTTP requests one after another on a worker thread with libcurl, and posts the replies back
 * through the director. send() keeps the handler under a new id and queues the request; the worker
 * lets a Transfer carry it out, and the posted reply takes the handler out of the map and calls
 * it. The worker's mutex guards the queue and the running id. The handler map has no lock, so the
 * client has to be used on the thread that runs the posted functions.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/scene/Director.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr long maxRedirects = 5;
// The longest sleep between two looks at the abort flag and the silence limit, unless traffic or a
// wakeup ends it sooner.
constexpr int pollMilliseconds = 50;

/// Header names compare without regard to case.
bool sameHeaderName(std::string_view one, std::string_view other) {
    // Touches ASCII letters only: 'A' is 0x41, and setting the bit 0x20 gives 0x61, 'a'.
    const auto lower = [](unsigned char letter) {
        return letter >= 'A' && letter <= 'Z' ? letter | 0x20 : letter;
    };
    return std::ranges::equal(one, other, {}, lower, lower);
}

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};
using EasyHandle = std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>>;

// One request, on the worker.
class Transfer {
public:
    // Keeps a reference to the request and gives libcurl its own address, so the request must
    // outlive it and it must not move.
    explicit Transfer(const HttpRequest& request) : request_(request) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        // A redirect never takes a secure request to a plain connection.
        const bool secure = strncasecmp(request.url.c_str(), "https:", 6) == 0;
        set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_PREREQFUNCTION, &Transfer::onConnected);
        set(CURLOPT_PREREQDATA, this);
        // A proxy from the environment could not reach a server on this device.
        if (request.url.find("://127.0.0.1:") == request.url.find(':')) set(CURLOPT_PROXY, "");
        // A body, even an empty one, makes this a POST. libcurl does not copy these bytes but
        // reads them from the request while it sends; the explicit size lets them contain zeros.
        if (request.body) {
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
            set(CURLOPT_POSTFIELDS, request.body->data());
        }
        for (const auto& [name, value] : request.headers) {
            // The append returns the head of the list, which is owned again at once.
            headers_.reset(curl_slist_append(headers_.release(), (name + ": " + value).c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers_.get());
    }

    HttpResponse run(CURLM* multi, const std::atomic<bool>& aborted) {
        curl_multi_add_handle(multi, handle_.get());
        const CURLcode result = drive(multi, aborted);
        HttpResponse response =
            result == CURLE_OK ? reply() : HttpResponse{.error = curl_easy_strerror(result)};
        // Done after every outcome, so that the multi handle, which the worker keeps for all its
        // requests, is free of this one.
        curl_multi_remove_handle(multi, handle_.get());
        response.tag = request_.tag;
        return response;
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); }

    CURLcode drive(CURLM* multi, const std::atomic<bool>& aborted) {
        while (!aborted) {
            int count = 0;
            if (!handle_ || curl_multi_perform(multi, &count) != CURLM_OK) return CURLE_FAILED_INIT;
            if (const CURLMsg* done = curl_multi_info_read(multi, &count)) {
                // onBody() refuses bytes only beyond the size limit, so a write error is reported
                // as a reply that is too large.
                return done->data.result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : done->data.result;
            }
            // Counts only once a connection is ready; until then libcurl's connect timeout
            // applies. Only body bytes restart the count, so the wait for the first of them is
            // silence too.
            if (lastHeard_ && Clock::now() - *lastHeard_ > request_.silenceTimeout) {
                return CURLE_OPERATION_TIMEDOUT;
            }
            curl_multi_poll(multi, nullptr, 0, pollMilliseconds, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    HttpResponse reply() {
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(body_)};
        // Picks the last request of a redirect chain, so that headers of the redirects themselves
        // do not get mixed in.
        constexpr int lastRequest = -1;
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(handle_.get(), CURLH_HEADER, lastRequest, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        // A reply such as a 404 keeps its status, headers and body, and gets an error text as
        // well.
        if (!response.succeeded()) response.error = fmt::format("HTTP status {}", status);
        return response;
    }

    static int onConnected(void* transfer, char*, char*, int, int) {
        static_cast<Transfer*>(transfer)->lastHeard_ = Clock::now();
        return CURL_PREREQFUNC_OK;
    }

    static size_t onBody(char* bytes, size_t, size_t count, void* transfer) {
        Transfer& self = *static_cast<Transfer*>(transfer);
        // Checked before anything is stored: with a limit of 10 and 8 bytes held, 2 more are taken
        // and 3 are refused. Answering fewer bytes than were offered makes libcurl stop the
        // transfer.
        if (self.body_.size() + count > self.request_.maxResponseBytes) return 0;
        self.lastHeard_ = Clock::now();
        self.body_.append(bytes, count);
        return count;
    }

    const HttpRequest& request_;
    HeaderList headers_;
    // Declared after the header list, so it is cleaned up first and never points to a freed list.
    EasyHandle handle_{curl_easy_init()};
    std::string body_;
    std::optional<Clock::time_point> lastHeard_;
};

// The thread and its queue. It never sees a handler, only ids.
class Worker {
public:
    using RequestId = HttpClient::RequestId;
    using Done = std::function<void(RequestId, HttpResponse)>;

    explicit Worker(Done done) : done_(std::move(done)) {}

    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            // Set under the lock, so the worker cannot miss it between testing its condition and
            // going to sleep. The flag also ends a running transfer, for which the join would
            // otherwise wait.
            stopping_ = aborted_ = true;
        }
        changed_.notify_all();
        curl_multi_wakeup(multi_.get());
        thread_.join();
    }

    void add(RequestId id, HttpRequest request) {
        const std::lock_guard lock(mutex_);
        queue_.emplace_back(id, std::move(request));
        changed_.notify_all();
    }

    void cancel(RequestId id) {
        const std::lock_guard lock(mutex_);
        // A request still in the queue just disappears; one that is running is told to stop, and
        // the wakeup ends its poll early.
        std::erase_if(queue_, [id](const auto& job) { return job.first == id; });
        if (running_ == id) aborted_ = true;
        curl_multi_wakeup(multi_.get());
    }

    bool waitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        // True when the worker has nothing left, which means that replies were posted, not that
        // their handlers have run.
        return changed_.wait_for(lock, limit, [this] { return queue_.empty() && !running_; });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            const auto [id, request] = std::move(queue_.front());
            queue_.pop_front();
            running_ = id;
            // Clears what an earlier cancel left. It happens under the lock and after the test of
            // stopping_, so it cannot undo the destructor's request to abort.
            aborted_ = false;

            // Unlocked during the transfer, so that add() and cancel() need not wait for the
            // network.
            lock.unlock();
            HttpResponse response = Transfer(request).run(multi_.get(), aborted_);
            if (!aborted_) done_(id, std::move(response));
            lock.lock();

            // Comes after the reply was handed on, so whoever waits for idleness finds it posted.
            running_.reset();
            changed_.notify_all();
        }
    }

    Done done_;
    MultiHandle multi_{curl_multi_init()};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<RequestId, HttpRequest>> queue_;
    std::optional<RequestId> running_;
    bool stopping_ = false;
    std::atomic<bool> aborted_ = false;
    // Has to stay the last member: the thread starts at once and uses all those above.
    std::thread thread_{[this] { run(); }};
};

}  // namespace

std::optional<std::string_view> HttpResponse::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        // The first header of that name wins. The view points into this response and is valid no
        // longer than it.
        if (sameHeaderName(key, name)) return value;
    }
    return std::nullopt;
}

struct HttpClient::State {
    using Handlers = std::map<RequestId, Handler>;

    // Posted replies watch the handlers weakly, since they may outlive the client.
    std::shared_ptr<Handlers> handlers = std::make_shared<Handlers>();
    RequestId lastId = 0;
    std::optional<Worker> worker;

    Worker& startWorker() {
        // A static runs this once for all clients, before the first worker makes its multi handle.
        [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
        return worker.emplace([weak = std::weak_ptr(handlers)](RequestId id, HttpResponse response) {
            engine::post([weak, id, response = std::move(response)] {
                const auto waiting = weak.lock();
                if (!waiting) return;
                // Taken out before the call, so the handler may send or cancel freely. After a
                // cancel there is no entry, and a reply that was already posted is dropped.
                const auto entry = waiting->extract(id);
                if (entry && entry.mapped()) entry.mapped()(response);
            });
        });
    }
};

HttpClient::HttpClient() : state_(std::make_unique<State>()) {}

HttpClient::~HttpClient() {
    shutdown();
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Handler handler) {
    std::optional<Worker>& running = state_->worker;
    // The thread starts with the first request, and again with the first one after a shutdown.
    Worker& worker = running ? *running : state_->startWorker();
    const RequestId id = ++state_->lastId;
    state_->handlers->emplace(id, std::move(handler));
    worker.add(id, std::move(request));
    return id;
}

HttpClient::RequestId HttpClient::get(std::string url, Handler handler) {
    return send({.url = std::move(url)}, std::move(handler));
}

HttpClient::RequestId HttpClient::post(std::string url, std::string body, Handler handler) {
    return send({.url = std::move(url), .body = std::move(body)}, std::move(handler));
}

// In both, a handler leaves the map before it is destroyed: it may own something that cancels in turn.
void HttpClient::cancel(RequestId id) {
    const auto entry = state_->handlers->extract(id);
    // Without a waiting handler the request was answered or cancelled before, and the worker is
    // left alone.
    if (std::optional<Worker>& worker = state_->worker; entry && worker) worker->cancel(id);
}

void HttpClient::shutdown() {
    // Joins the thread first, so no more replies are posted. Those already posted find no handler,
    // and since ids go on counting, they cannot reach one that is added later.
    state_->worker.reset();
    const State::Handlers dropped = std::exchange(*state_->handlers, {});
}

bool HttpClient::isBusy() const {
    return !state_->handlers->empty();
}

bool HttpClient::waitForReplies(std::chrono::milliseconds limit) {
    std::optional<Worker>& worker = state_->worker;
    return !worker || worker->waitUntilIdle(limit);
}

HttpClient& http() {
    // The worker posts to the director, which therefore has to be made first and destroyed last.
    director();
    static HttpClient instance;
    return instance;
}

std::string escapeUrl(std::string_view value) {
    // A length of 0 would make libcurl look for a terminating zero, which a view need not have.
    if (value.empty()) return {};
    // Escapes everything but letters, digits and "-._~": "a b/c" becomes "a%20b%2Fc". It therefore
    // suits a single value, not a whole address.
    const std::unique_ptr<char, FreeWith<curl_free>> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())));
    return escaped ? escaped.get() : "";
}

}  // namespace engine
