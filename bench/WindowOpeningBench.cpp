// Plays every journey, and times each frame that reads a layout: those in which a window opens.
#include <libxml/parser.h>

#include <fstream>

#include "Common/Lookup.h"
#include "bench/Bench.h"
#include "bench/Playing.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Files.h"

namespace {

namespace fs = std::filesystem;

constexpr double frameSeconds = 1 / 60.0;
constexpr double parsesAllowed = 4;
/// A journey repeats exactly, and whatever else the machine does can only slow a frame down.
constexpr int plays = 3;

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Their texts by name.
using Layouts = std::map<std::string, std::string>;

/// The sample package, which notes the layouts that are read from it.
struct WatchedPackage : engine::Package {
    explicit WatchedPackage(Layouts& layouts) : layouts(layouts) {}

    std::string root() const override { return package->root(); }
    bool contains(const std::string& name) const override { return package->contains(name); }
    std::optional<std::string> read(const std::string& name) const override {
        std::optional<std::string> text = package->read(name);
        if (text && name.starts_with("ccbfiles/")) layouts[name] = *text;
        return text;
    }

    std::unique_ptr<engine::Package> package = engine::folderPackage(LARKVANE_PACKAGE);
    Layouts& layouts;
};

/// The share of the allowed time, by the frame's number and the names of its layouts.
using Openings = std::map<std::pair<int, std::string>, double>;

double allowedSeconds(const Layouts& layouts) {
    const double start = cpuSeconds();
    for (const auto& [name, text] : layouts)
        xmlFreeDoc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, 0));
    return parsesAllowed * (cpuSeconds() - start) + frameSeconds;
}

std::string namesOf(const Layouts& layouts) {
    std::string names;
    for (const auto& [name, text] : layouts) names += " " + fs::path(name).stem().string();
    return names;
}

/// Keeps the fastest of each opening.
void play(const fs::path& script, Openings& openings) {
    Layouts layouts;
    int frame = 0;
    bool starting = false;
    double frameStart = 0;
    bench::Playing game;
    engine::files().setPackage(std::make_unique<WatchedPackage>(layouts));
    game.journey().setOnFrame([&] {
        const double seconds = cpuSeconds() - frameStart;
        ++frame;
        if (!layouts.empty() && !starting) {
            double& best = openings.try_emplace({frame, namesOf(layouts)}, INFINITY).first->second;
            best = std::min(best, seconds / allowedSeconds(layouts));
        }
        layouts.clear();
        frameStart = cpuSeconds();
    });
    engine::dropLayoutCache();
    std::ifstream lines(script);
    try {
        for (std::string line; std::getline(lines, line);) {
            // Those frames also start the sandbox and read every table.
            starting = line.starts_with("start") || line == "launch" || line == "restart";
            game.step(line);
        }
    } catch (const desktop::Failure& failure) {
        // The game remembers a few things, such as the world hub's scroll, for as long as the process lives.
        fmt::print("    a play of {} ended early: {}\n", script.stem().string(), failure.what());
    }
    engine::files().setPackage(engine::folderPackage(LARKVANE_PACKAGE));
}

double slowestOpening() {
    double slowest = 0;
    for (const fs::path& script : fs::recursive_directory_iterator(LARKVANE_JOURNEYS)) {
        if (script.extension() != ".journey") continue;
        Openings openings;
        for (int round = 0; round < plays; ++round) play(script, openings);
        for (const auto& [opening, share] : openings) {
            if (share > 1) fmt::print("    {:.2f} in {}:{}\n", share, script.stem().string(), opening.second);
            slowest = std::max(slowest, share);
        }
    }
    return slowest;
}

const bench::Count opening("Slowest opening of a window / (4 parses of its layouts + a frame)",
                           slowestOpening, 1);

}  // namespace
