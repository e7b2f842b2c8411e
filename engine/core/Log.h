// The engine's log, and the check whose failure it records. Safe to call from any thread.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

namespace engine {

enum class LogLevel {
    info,
    /// What the device does to correct code, such as a full disk: worth telling, but no fault of ours.
    /// Tests and journeys let it pass.
    warning,
    /// Something the shipped package or code should never cause: a missing file, a failed check.
    /// Tests and journeys fail on it unless they expect it.
    error,
};

using LogSink = std::function<void(LogLevel, std::string_view line)>;

/// Returns the one it replaces. Without a sink, warnings and errors go to the standard error stream.
LogSink setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view line);
/// Formats the line in memory that the thread keeps, so that a burst of lines takes nothing from the heap.
void writeLog(LogLevel level, fmt::string_view pattern, fmt::format_args args);

template <class... Args>
void logInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::info, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::warning, pattern, fmt::make_format_args(args...));
}

template <class... Args>
void logError(fmt::format_string<Args...> pattern, Args&&... args) {
    writeLog(LogLevel::error, pattern, fmt::make_format_args(args...));
}

/// When the condition is false, logs the message, and then as an error the line "%s function:%s line:%d"
/// for the caller's place. Execution goes on; returns the condition.
bool verify(bool condition, std::string_view message,
            std::source_location where = std::source_location::current());

}  // namespace engine
