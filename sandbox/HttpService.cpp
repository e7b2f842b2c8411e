/*
 * Passes HTTP calls from httplib's worker threads to whichever thread calls serve. A worker queues
 * its call with a promise and blocks on the future; serve empties the queue and fulfils the
 * promises. The mutex guards both the queue and the stopping flag. A request gets no answer until
 * serve runs, so the owner has to call it again and again.
 */
#include "sandbox/HttpService.h"

#include <httplib.h>

#include <future>
#include <utility>

#include "engine/core/Log.h"

namespace sandbox {
namespace {

// Each worker blocks until its call is answered, so at most two calls wait for one serve.
constexpr size_t workerCount = 2;
constexpr int serviceUnavailable = 503;

}  // namespace

std::string HttpCall::parameter(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? "" : found->second;
}

struct HttpService::State {
    struct Waiting {
        HttpCall call;
        std::promise<HttpAnswer> answer;
    };

    HttpAnswer awaitAnswer(HttpCall call) {
        std::unique_lock lock(mutex);
        // Checked under the lock that the destructor sets it under: a call is either queued in
        // time for the destructor's last serve or refused here.
        if (stopping) return {.status = serviceUnavailable};
        // The future is taken before unlocking, since serve may then move the queue away at once.
        std::future<HttpAnswer> answer = waiting.emplace_back(std::move(call)).answer.get_future();
        lock.unlock();
        return answer.get();
    }

    httplib::Server server;
    int port = -1;
    std::thread listener;
    std::mutex mutex;
    std::vector<Waiting> waiting;
    bool stopping = false;
};

HttpService::HttpService(const std::string& host) : state_(std::make_unique<State>()) {
    const auto takeCall = [state = state_.get()](const httplib::Request& request,
                                                 httplib::Response& response) {
        const HttpAnswer answer = state->awaitAnswer(
            {request.method, request.path, {request.params.begin(), request.params.end()}, request.body});
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    httplib::Server& server = state_->server;
    server.Get(".*", takeCall).Post(".*", takeCall);
    server.new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
    // A connection kept alive would hold a worker, and the end of the sandbox, for seconds.
    server.set_keep_alive_max_count(1);
    server.set_tcp_nodelay(true);
    // By default the port may be shared, and two sandboxes could be given the same one.
    server.set_socket_options([](socket_t) {});

    state_->port = server.bind_to_any_port(host);
    // Without a port no listener starts, which the destructor recognises by a thread that is not
    // joinable.
    if (!engine::verify(state_->port > 0, "the sandbox found no port for HTTP")) return;
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
}

HttpService::~HttpService() {
    if (!state_->listener.joinable()) return;
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    // Releases the workers still blocked in awaitAnswer; otherwise the join below would never
    // return.
    serve([](const HttpCall&) { return HttpAnswer{.status = serviceUnavailable}; });
    // A stop that comes before the listener runs would be missed.
    while (!state_->server.is_running()) std::this_thread::yield();
    state_->server.stop();
    state_->listener.join();
}

uint16_t HttpService::port() const {
    return static_cast<uint16_t>(state_->port);
}

void HttpService::serve(const HttpHandler& handler) {
    std::unique_lock lock(state_->mutex);
    // Taken out whole, so the handler runs without the lock. Calls that arrive meanwhile wait for
    // the next serve.
    std::vector<State::Waiting> calls = std::exchange(state_->waiting, {});
    lock.unlock();
    for (State::Waiting& waiting : calls) waiting.answer.set_value(handler(waiting.call));
}

}  // namespace sandbox
