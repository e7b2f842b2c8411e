// The texts and whole numbers of a JSON object from a service. Whatever is malformed, missing or of
// another type reads as none.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class JsonObject {
public:
    /// Reads the object that the text starts with.
    explicit JsonObject(std::string_view text);

    std::optional<std::string> text(std::string_view key) const;
    std::optional<int64_t> integer(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, int64_t, std::less<>> integers_;
};
