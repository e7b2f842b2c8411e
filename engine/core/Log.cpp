#include "engine/core/Log.h"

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

bool verify(bool condition, std::string_view message, std::source_location where) {
    if (condition) return true;
    const std::lock_guard lock(theLog().mutex);  // The two lines stay together.
    logInfo("{}", message);
    logError("{} function:{} line:{}", where.file_name(), where.function_name(), where.line());
    return false;
}

}  // namespace engine
