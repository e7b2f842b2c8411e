// Prints every figure whose name contains the argument, and fails if one is over its limit.
#include "bench/Bench.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

namespace {

constexpr int rounds = 7;
constexpr double secondsPerRound = 0.1;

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
    for (int round = 0; round < rounds; ++round) {
        measuredRun.run(measured);
        baselineRun.run(baseline);
    }
    return measuredRun.time / baselineRun.time;
}

}  // namespace

bench::Ratio::Ratio(std::string name, Work measured, Work baseline, double limit) {
    figures().push_back({std::move(name), [=] { return measureRatio(measured, baseline); }, limit, "x"});
}

bench::Count::Count(std::string name, std::function<double()> count, double limit) {
    figures().push_back({std::move(name), std::move(count), limit, " "});
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string_view filter = argc > 1 ? argv[1] : "";
    engine::files().setPackage(engine::folderPackage(LARKVANE_PACKAGE));
    std::ranges::sort(figures(), {}, &Figure::name);

    bool allWithinLimits = true;
    fmt::print("{:<68}{:>9} {:>8}\n", "Figure", "Measured", "Limit");
    for (const Figure& figure : figures()) {
        if (figure.name.find(filter) == std::string::npos) continue;
        const double value = figure.measure();
        engine::director().reset();
        const bool within = value <= figure.limit;
        allWithinLimits &= within;
        fmt::print("{0:<68}{1:>8g}{3} {2:>7g}{3}  {4}\n", figure.name, std::round(value * 100) / 100,
                   figure.limit, figure.unit, within ? "ok" : "OVER");
        std::fflush(stdout);
    }
    return allWithinLimits ? 0 : 1;
}
