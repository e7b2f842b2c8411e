/*
 * Collects log lines by replacing the engine's log sink for as long as the object lives. Each line
 * goes into the full list and, by its level, into the warnings or errors, which the queries then
 * search for substrings. Expected texts are compared only when asked, so an excuse may come before
 * or after its error.
 */
#include "desktop/headless/LogWatch.h"

#include <algorithm>

namespace desktop {
namespace {

bool anyContains(const std::deque<std::string>& lines, std::string_view text) {
    return std::ranges::any_of(lines,
                               [text](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace

LogWatch::LogWatch() {
    // The sink holds this object's address and does not pass lines on to the one it replaces. That
    // one comes back in the destructor, so nested watches must end in reverse order.
    previous_ = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
        if (level == engine::LogLevel::warning) warnings_.emplace_back(line);
        if (level == engine::LogLevel::error) errors_.emplace_back(line);
    });
}

LogWatch::~LogWatch() {
    engine::setLogSink(std::move(previous_));
}

void LogWatch::expectError(std::string text) {
    expected_.push_back(std::move(text));
}

void LogWatch::forget() {
    const std::lock_guard lock(mutex_);
    lines_.clear();
    warnings_.clear();
    errors_.clear();
    expected_.clear();
}

std::vector<std::string> LogWatch::lines() const {
    const std::lock_guard lock(mutex_);
    return {lines_.begin(), lines_.end()};
}

std::vector<std::string> LogWatch::errors() const {
    const std::lock_guard lock(mutex_);
    return {errors_.begin(), errors_.end()};
}

std::vector<std::string> LogWatch::unexpectedErrors() const {
    // errors() takes the lock itself. The mutex is not recursive, so holding it around this call
    // would deadlock.
    std::vector<std::string> unexpected = errors();
    for (const std::string& text : expected_) {
        std::erase_if(unexpected, [&](const std::string& error) { return error.find(text) != error.npos; });
    }
    return unexpected;
}

std::vector<std::string> LogWatch::missingErrors() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> missing = expected_;
    // One error can settle several texts: "no reply to 12" contains both "no reply" and "to 12".
    std::erase_if(missing, [this](const std::string& text) { return anyContains(errors_, text); });
    return missing;
}

bool LogWatch::contains(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return anyContains(lines_, text);
}

bool LogWatch::warned(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return anyContains(warnings_, text);
}

}  // namespace desktop
