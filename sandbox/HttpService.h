// The sandbox's HTTP server. Its threads only take calls in and wait: `serve` answers them.
#pragma once

#include <cstdint>
#include <memory>

#include "sandbox/HttpRoute.h"

namespace sandbox {

class HttpService {
public:
    /// Listens on a free port.
    explicit HttpService(const std::string& host);
    ~HttpService();

    uint16_t port() const;
    /// Answers the calls that wait, on the caller's thread.
    void serve(const HttpHandler& handler);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sandbox
