// The command line of the desktop program.
#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace desktop {

/// An empty path or text means that the option was not given.
struct Options {
    bool headless = false;
    bool veteran = false;
    engine::Size size{640, 960};
    std::filesystem::path assets;
    std::filesystem::path dataDir;
    std::string server;
    std::filesystem::path wireLog;
    /// Message ids of the requests that the sandbox answers late.
    std::vector<uint16_t> late;
    /// How late: after the wait for them by default, or sooner, while it lasts.
    double lateSeconds = 30;
    /// A push that the sandbox sends by itself (a war that begins), and when, in seconds of the game.
    std::string push;
    double pushAt = 10;
    std::filesystem::path script;
    std::filesystem::path shots;
    std::filesystem::path crawl;
    /// The crawls that run side by side take a share of the home page's controls each.
    int crawlShare = 0;
    int crawlShares = 1;
    /// "veteran" or "new"; both when empty.
    std::string crawlAs;
    /// The crawl as on a slow network: the replies to each tap come that many seconds late (0: on time).
    double crawlLateSeconds = 0;
    /// The crawl as a player who does not wait: after a tap that asks, the wait box gives up and the back
    /// key is pressed before the replies come.
    bool crawlLeaves = false;
    int monkeySteps = 0;
    uint32_t seed = 1;
    bool hostile = false;
    /// Whether the sandbox's limited-time sales run from the start, as for a player of the game; a journey
    /// starts them with a push.
    bool salesRunning = false;
    /// Seconds after the start at which the golden egg's smashing ends with no word of the server; 0 for
    /// the sandbox's own rounds.
    double goldenEggEnds = 0;
    std::filesystem::path gallery;
    std::string only;
};

/// After help or a complaint has been printed, gives the exit code instead.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

/// Where the player's files are kept unless told otherwise.
std::filesystem::path defaultDataDir();

}  // namespace desktop
