#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

/// Lines are formatted in memory that the thread keeps; a sink that logs while it writes must still get
/// each line whole, and a line longer than what is kept must come whole too.
TEST(Log, ASinkThatLogsWhileItWritesGetsEveryLineWhole) {
    const std::string longText(20'000, 'x');
    std::vector<std::string> lines;
    int depth = 0;
    const LogSink previous = setLogSink([&](LogLevel, std::string_view line) {
        if (depth++ == 0) logInfo("inside {}", 2);
        lines.emplace_back(line);
        --depth;
    });
    logInfo("outside {} {}", 1, longText);
    logWarning("after {}", 3);
    setLogSink(previous);
    EXPECT_THAT(lines, ElementsAre("inside 2", "outside 1 " + longText, "inside 2", "after 3"));
}

}  // namespace
}  // namespace engine
