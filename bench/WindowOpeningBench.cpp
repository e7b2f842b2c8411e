// Plays every journey, then opens every window by its shortest route, and times each frame that reads a
// layout: those in which a window opens.
#include <libxml/parser.h>

#include <cstdio>
#include <fstream>

#include "Common/Lookup.h"
#include "bench/Bench.h"
#include "bench/EveryWindow.h"
#include "bench/Frames.h"
#include "bench/Playing.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"

namespace {

namespace fs = std::filesystem;

constexpr double frameSeconds = 1 / 60.0;
constexpr double parsesAllowed = 4;
/// A journey repeats exactly, and whatever else the machine does can only slow a frame down.
constexpr int plays = 3;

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

/// The share of the allowed time, by what opened, the frame's number since and the names of its layouts.
using Openings = std::map<std::tuple<std::string, int, std::string>, double>;

double allowedSeconds(const Layouts& layouts) {
    const double start = bench::threadSeconds();
    for (const auto& [name, text] : layouts)
        xmlFreeDoc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, 0));
    return parsesAllowed * (bench::threadSeconds() - start) + frameSeconds;
}

std::string namesOf(const Layouts& layouts) {
    std::string names;
    for (const auto& [name, text] : layouts) names += " " + fs::path(name).stem().string();
    return names;
}

/// Times the frames that read layouts while the game plays, and keeps the fastest of each opening.
class Timing {
public:
    Timing(bench::Playing& game, Openings& openings) : journey_(game.journey()), openings_(openings) {
        engine::files().setPackage(std::make_unique<WatchedPackage>(layouts_));
        journey_.setOnFrame([this] {
            const double seconds = bench::threadSeconds() - frameStart_;
            ++frame_;
            if (!layouts_.empty() && !quiet) {
                read_ = true;
                double& best =
                    openings_.try_emplace({opener_, frame_, namesOf(layouts_)}, INFINITY).first->second;
                best = std::min(best, seconds / allowedSeconds(layouts_));
            }
            restart();
        });
        engine::dropLayoutCache();
    }
    ~Timing() {
        journey_.setOnFrame({});
        engine::files().setPackage(engine::folderPackage(LARKVANE_PACKAGE));
    }

    /// Counts frames from here, under the name of what opens the windows.
    void startOpening(std::string opener) {
        opener_ = std::move(opener);
        frame_ = 0;
        read_ = false;
        restart();
    }

    /// What the next frame reads, and its time, count from here.
    void restart() {
        layouts_.clear();
        frameStart_ = bench::threadSeconds();
    }

    /// Whether a layout was read since the opening started.
    bool hasRead() const { return read_; }

    /// While set, frames are not timed.
    bool quiet = false;

private:
    desktop::Journey& journey_;
    Openings& openings_;
    Layouts layouts_;
    std::string opener_;
    int frame_ = 0;
    bool read_ = false;
    double frameStart_ = 0;
};

/// The screen of the shape that a journey named <name>@<width>x<height> is written for, as the journeys' test
/// plays it; the usual one for any other.
engine::Size shapeOf(const fs::path& script) {
    const std::string stem = script.stem().string();
    const size_t at = stem.rfind('@');
    int width = 0, height = 0;
    if (at == std::string::npos || std::sscanf(stem.c_str() + at, "@%dx%d", &width, &height) != 2)
        return {640, 960};
    return {float(width), float(height)};
}

void play(const fs::path& script, Openings& openings) {
    engine::director().setSurfaceSize(shapeOf(script));
    bench::Playing game;
    Timing timing(game, openings);
    timing.startOpening(script.stem().string());
    std::ifstream lines(script);
    try {
        for (std::string line; std::getline(lines, line);) {
            // Those frames also start the sandbox and read every table.
            timing.quiet = line.starts_with("start") || line == "launch" || line == "restart";
            game.step(line);
        }
    } catch (const desktop::Failure& failure) {
        // The game remembers a few things, such as the world hub's scroll, for as long as the process lives.
        fmt::print("    a play of {} ended early: {}\n", script.stem().string(), failure.what());
    }
}

/// Opens each window from the home page, with nothing read before.
void openEach(Openings& openings) {
    bench::Playing game;
    game.step("start veteran");
    const bench::Rest home(game.journey());
    Timing timing(game, openings);
    for (const bench::WindowOpener& window : bench::everyWindow()) {
        engine::dropLayoutCache();
        timing.quiet = false;
        timing.startOpening(window.name);
        window.open();
        game.journey().waitForReplies();
        timing.quiet = true;
        // An opener that reads nothing opened nothing.
        if (!timing.hasRead()) fmt::print("    nothing opened by {}\n", window.name);
        home.restore();
    }
}

double slowestOf(const Openings& openings) {
    double slowest = 0;
    for (const auto& [opening, share] : openings) {
        const auto& [opener, frame, layouts] = opening;
        if (share > 1) fmt::print("    {:.2f} in {}:{}\n", share, opener, layouts);
        slowest = std::max(slowest, share);
    }
    return slowest;
}

double slowestOpeningInJourneys() {
    double slowest = 0;
    for (const fs::path& script : fs::recursive_directory_iterator(LARKVANE_JOURNEYS)) {
        if (script.extension() != ".journey") continue;
        Openings openings;
        for (int round = 0; round < plays; ++round) play(script, openings);
        slowest = std::max(slowest, slowestOf(openings));
    }
    return slowest;
}

double slowestDirectOpening() {
    Openings openings;
    for (int round = 0; round < plays; ++round) openEach(openings);
    return slowestOf(openings);
}

const bench::Count journeys("Slowest opening in a journey / (4 parses of its layouts + a frame)",
                            slowestOpeningInJourneys, 1);
const bench::Count direct("Slowest opening of any window / (4 parses of its layouts + a frame)",
                          slowestDirectOpening, 1);

}  // namespace
