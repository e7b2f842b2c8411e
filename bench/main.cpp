// Prints every figure whose name contains the argument, and fails if one is over its limit.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "bench/Bench.h"
#include "bench/Frames.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

namespace {

// Many short turns rather than a few long ones: on a busy machine the load changes from moment to moment,
// and the two sides of a ratio should each meet the quietest moments as often as the other.
constexpr int rounds = 24;
constexpr double secondsPerRound = 0.03;

struct Figure {
    std::string name;
    std::function<double()> measure;
    double limit = 0;
    std::string_view unit;
};

std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}

/// The frames that a process of their own times, by name.
std::map<std::string, std::function<std::vector<double>()>, std::less<>>& firstFrames() {
    static std::map<std::string, std::function<std::vector<double>()>, std::less<>> all;
    return all;
}

/// Asked for by a figure of the parent: the child prints the frames' times alone.
constexpr std::string_view aloneOption = "--alone";

/// Keeps the fastest run: whatever else the machine does can only slow one down.
struct FastestRun : benchmark::BenchmarkReporter {
    double time = INFINITY;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) time = std::min(time, run.GetAdjustedCPUTime());
    }

    void run(const bench::Work& work) {
        benchmark::RegisterBenchmark("work", work)->MinTime(secondsPerRound);
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::ClearRegisteredBenchmarks();
        engine::director().reset();
    }
};

double measureRatio(const bench::Work& measured, const bench::Work& baseline) {
    FastestRun measuredRun;
    FastestRun baselineRun;
    // Each side goes first in every other round, so that neither always finds the caches as the other
    // left them.
    for (int round = 0; round < rounds; ++round) {
        FastestRun& first = round % 2 == 0 ? measuredRun : baselineRun;
        FastestRun& second = round % 2 == 0 ? baselineRun : measuredRun;
        first.run(round % 2 == 0 ? measured : baseline);
        second.run(round % 2 == 0 ? baseline : measured);
    }
    return measuredRun.time / baselineRun.time;
}

/// Asked for by the parent: the child measures that figure alone and prints its value last.
constexpr std::string_view figureOption = "--figure";

/// Runs this program again with the option and the name, and reads what it prints. None when it failed.
std::optional<std::string> printedByNewProcess(std::string_view asked, const std::string& name) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string self = "/proc/self/exe";
    std::string option(asked);
    std::string figure = name;
    std::array<char*, 4> arguments{self.data(), option.data(), figure.data(), nullptr};
    pid_t child = 0;
    const bool started = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string printed;
    std::array<char, 256> chunk{};
    for (ssize_t read = 0; (read = ::read(pipe[0], chunk.data(), chunk.size())) > 0;)
        printed.append(chunk.data(), read);
    close(pipe[0]);
    int status = 0;
    if (!started || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return printed;
}

/// Runs this program again for those frames, and reads the times that it prints. None when it failed.
std::vector<double> timeInNewProcess(const std::string& name) {
    const std::optional<std::string> printed = printedByNewProcess(aloneOption, name);
    if (!printed) return {};
    std::vector<double> times;
    std::istringstream numbers(*printed);
    for (double time = 0; numbers >> time;) times.push_back(time);
    return times;
}

/// Each figure is measured in a process of its own, so that none measures the heap and the caches that
/// another left behind. What the figure prints besides its value is passed on.
double measureInNewProcess(const Figure& figure) {
    const std::optional<std::string> printed = printedByNewProcess(figureOption, figure.name);
    if (!printed || printed->empty()) return INFINITY;
    const std::string_view text = std::string_view(*printed).substr(0, printed->size() - 1);
    const size_t lastLine = text.rfind('\n');
    if (lastLine != std::string_view::npos) fmt::print("{}\n", text.substr(0, lastLine));
    double value = INFINITY;
    std::istringstream(std::string(lastLine == std::string_view::npos ? text : text.substr(lastLine + 1))) >>
        value;
    return value;
}

}  // namespace

bench::Ratio::Ratio(std::string name, Work measured, Work baseline, double limit) {
    figures().push_back({std::move(name), [=] { return measureRatio(measured, baseline); }, limit, "x"});
}

bench::Count::Count(std::string name, std::function<double()> count, double limit) {
    figures().push_back({std::move(name), std::move(count), limit, " "});
}

bench::FirstFrames::FirstFrames(std::string name, std::function<std::vector<double>()> frames, double limit) {
    firstFrames().emplace(name, std::move(frames));
    // The slowest frame and the median come from the same processes, so load slows both alike only when
    // each frame is taken at its fastest of enough of them: of three, one frame that a busy moment slowed
    // in every process stood out as the slowest.
    constexpr int processes = 8;
    figures().push_back({name,
                         [name] {
                             bench::FrameTimes times;
                             for (int process = 0; process < processes; ++process) {
                                 const std::vector<double> one = timeInNewProcess(name);
                                 if (one.empty()) return double(INFINITY);
                                 times.add(one);
                             }
                             return times.slowestOverMedian();
                         },
                         limit, " "});
}

bench::FirstRatio::FirstRatio(std::string name, std::function<double()> measured,
                              std::function<double()> baseline, double limit) {
    const std::string measuredPart = name + " (measured)";
    const std::string baselinePart = name + " (baseline)";
    firstFrames().emplace(measuredPart, [measured] { return std::vector{measured()}; });
    firstFrames().emplace(baselinePart, [baseline] { return std::vector{baseline()}; });
    constexpr int processes = 5;
    const auto best = [](const std::string& part) {
        double time = INFINITY;
        for (int process = 0; process < processes; ++process) {
            const std::vector<double> one = timeInNewProcess(part);
            time = std::min(time, one.empty() ? double(INFINITY) : one.front());
        }
        return time;
    };
    figures().push_back(
        {std::move(name), [=] { return best(measuredPart) / best(baselinePart); }, limit, "x"});
}

int main(int argc, char** argv) {
    // The driver's shader cache on disk is shared with whatever else has run on this machine, and a miss
    // maps the driver's compiler into the process: the figures would measure the cache's history.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", /*overwrite=*/0);
    benchmark::Initialize(&argc, argv);
    const std::string_view filter = argc > 1 ? argv[1] : "";
    engine::files().setPackage(engine::folderPackage(LARKVANE_PACKAGE));
    if (argc == 3 && argv[1] == aloneOption) {
        const auto frames = firstFrames().find(std::string_view(argv[2]));
        if (frames == firstFrames().end()) return 1;
        for (const double time : frames->second()) fmt::print("{}\n", time);
        return 0;
    }
    if (argc == 3 && argv[1] == figureOption) {
        const auto figure = std::ranges::find(figures(), std::string_view(argv[2]), &Figure::name);
        if (figure == figures().end()) return 1;
        fmt::print("{}\n", figure->measure());
        return 0;
    }
    std::ranges::sort(figures(), {}, &Figure::name);

    bool allWithinLimits = true;
    fmt::print("{:<68}{:>9} {:>8}\n", "Figure", "Measured", "Limit");
    for (const Figure& figure : figures()) {
        if (figure.name.find(filter) == std::string::npos) continue;
        const double value = measureInNewProcess(figure);
        const bool within = value <= figure.limit;
        allWithinLimits &= within;
        fmt::print("{0:<68}{1:>8g}{3} {2:>7g}{3}  {4}\n", figure.name, std::round(value * 100) / 100,
                   figure.limit, figure.unit, within ? "ok" : "OVER");
        std::fflush(stdout);
    }
    return allWithinLimits ? 0 : 1;
}
