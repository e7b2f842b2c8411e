#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Log {
    std::recursive_mutex mutex;
    LogSink sink;
};

Log& theLog() {
    // Never destroyed: destructors still log at process exit.
    static auto* log = new Log;
    return *log;
}

}  // namespace

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(theLog().mutex);
    return std::exchange(theLog().sink, std::move(sink));
}

void writeLog(LogLevel level, std::string_view line) {
    const std::lock_guard lock(theLog().mutex);
    if (theLog().sink) {
        theLog().sink(level, line);
    } else if (level != LogLevel::info) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void writeLog(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
    thread_local fmt::memory_buffer kept;
    thread_local bool inUse = false;
    // A sink that logs while it writes a line gets a buffer of its own.
    fmt::memory_buffer own;
    fmt::memory_buffer& line = inUse ? own : kept;
    const bool outermost = !std::exchange(inUse, true);
    line.clear();
    fmt::vformat_to(fmt::appender(line), pattern, args);
    writeLog(level, std::string_view(line.data(), line.size()));
    if (!outermost) return;
    inUse = false;
    // A rare long line does not keep its memory.
    constexpr size_t keptBytes = 16 * 1024;
    if (kept.capacity() > keptBytes) kept = fmt::memory_buffer();
}

bool verify(bool condition, std::string_view message, std::source_location where) {
    if (condition) return true;
    const std::lock_guard lock(theLog().mutex);  // The two lines stay together.
    logInfo("{}", message);
    logError("{} function:{} line:{}", where.file_name(), where.function_name(), where.line());
    return false;
}

}  // namespace engine
