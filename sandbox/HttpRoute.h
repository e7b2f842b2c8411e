// What a feature's HTTP handler takes and answers.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace sandbox {

struct HttpCall {
    std::string method;
    /// Decoded, without the query: "/server_list".
    std::string path;
    /// From the query and from a posted form.
    std::map<std::string, std::string> parameters;
    std::string body;

    /// Empty when it was not given.
    std::string parameter(const std::string& name) const;
};

struct HttpAnswer {
    std::string body;
    int status = 200;
    std::string contentType = "application/json";
};

using HttpHandler = std::function<HttpAnswer(const HttpCall&)>;

}  // namespace sandbox
