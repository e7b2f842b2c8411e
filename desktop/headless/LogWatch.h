// While it exists, keeps what is logged from any thread, and tells expected errors from the others.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace desktop {

class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// Excuses every error that contains the text, earlier ones too.
    void expectError(std::string text);
    /// Lets go of every line and every excuse, as if it had just begun to watch.
    void forget();

    std::vector<std::string> lines() const;
    std::vector<std::string> errors() const;
    std::vector<std::string> unexpectedErrors() const;
    /// The expected texts that no error has contained.
    std::vector<std::string> missingErrors() const;
    /// Whether any line, error or not, contains the text.
    bool contains(std::string_view text) const;
    /// Whether a warning contains the text.
    bool warned(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    // A long game logs millions of lines: each keeps its place as more come, where a vector would move
    // them all whenever it grew, in the middle of whatever logged the next line.
    std::deque<std::string> lines_;
    std::deque<std::string> warnings_;
    std::deque<std::string> errors_;
    std::vector<std::string> expected_;
    engine::LogSink previous_;
};

}  // namespace desktop
