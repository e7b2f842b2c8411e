// The notices of the login, which the server sends as JSON objects written one after another.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct LoginNotice {
    std::string title;
    std::string description;
    std::string content;
    uint32_t startTime = 0;
    uint32_t endTime = 0;
};

/// What is not an object with a title or a content is passed over.
std::vector<LoginNotice> readLoginNotices(std::string_view text);
