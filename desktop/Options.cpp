/*
 * Turns the command line into an Options value, or into an exit code when there is nothing to run.
 * Each option is bound to a field of one local Options, together with its limits and the options
 * it needs or excludes; parsing then fills the fields and applies those rules. A refused value
 * surfaces as a CLI11 parse error, which is printed and turned into the code.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "desktop/headless/Folders.h"
#include "engine/render/Image.h"

namespace desktop {
namespace {

constexpr int usageError = 2;

engine::Size parseSize(const std::string& text) {
    constexpr int smallest = 120;
    constexpr int largest = engine::Image::maxSide;
    int width = 0, height = 0;
    char extra = 0;
    // The last %c catches anything after the height: "640x960" fills two values and passes,
    // "640x960p" fills three and is refused. Five digits at most are read per side, so a huge
    // number cannot overflow the int; in "100000x200" the sixth digit stands where the x should
    // be.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
        std::min(width, height) < smallest || std::max(width, height) > largest) {
        // Thrown from inside the parse, so it ends like any other usage error.
        throw CLI::ValidationError(
            "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text, smallest, largest));
    }
    return {float(width), float(height)};
}

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
    // Fields whose option is not given keep these defaults. The options below hold references into
    // this object, so it must stay in place until the parse is over.
    Options options{.assets = builtPackage()};
    CLI::App app("Larkvane on the desktop.", "play");
    // Binds an option to its field and shows the given word for its value in the help. It returns
    // the option, so that checks and exclusions can be chained.
    const auto add = [&app](const char* name, const char* value, auto& target, const char* help) {
        return app.add_option(name, target, help)->option_text(value);
    };

    app.add_flag("--headless", options.headless, "Run without a window or sound");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.size = parseSize(text); },
           "The screen (640x960); a window shrinks to fit the display, and says so")
        ->option_text("WxH");
    // The check runs on a folder that was given, not on the default.
    add("--assets", "DIR", options.assets, "The app package (the built sample)")
        ->check(CLI::ExistingDirectory);
    add("--data-dir", "DIR", options.dataDir, "The writable folder ($XDG_DATA_HOME/larkvane)");

    // Kept, since the options that steer the sandbox exclude it: with real services there is no
    // sandbox to obey them. An exclusion holds in whichever order the two are typed.
    CLI::Option* server = add("--server", "HOST", options.server, "Talk to real services, not the sandbox");
    add("--wire-log", "FILE", options.wireLog, "Have the sandbox write every game frame there")
        ->excludes(server);
    // The field is a vector, so several ids can be given.
    add("--late", "ID", options.late,
        "Have the sandbox answer requests with this id half a minute late, after the wait for them")
        ->excludes(server);
    add("--late-by", "SECONDS", options.lateSeconds,
        "Have those answers come that late instead, so that they may come while the game still waits")
        ->check(CLI::Range(0.0, 600.0))
        ->excludes(server);
    add("--push", "NAME", options.push,
        "Have the sandbox send this push (a war that begins, galactica-war) ten seconds into the game")
        ->excludes(server);
    add("--push-at", "SECONDS", options.pushAt, "Have it come that many seconds into the game instead")
        ->check(CLI::Range(0.0, 3600.0))
        ->excludes(server);
    add("--egg-ends", "SECONDS", options.goldenEggEnds,
        "Have the golden egg's smashing end that long after the start, without the server's word")
        ->excludes(server);

    CLI::Option* script = add("--script", "FILE", options.script, "Play a journey")->check(CLI::ExistingFile);
    add("--shots", "DIR", options.shots, "Save the journey's shots there");
    app.add_flag("--veteran", options.veteran, "Skip the login, as the sample player who has everything")
        ->excludes(server, script);

    CLI::Option* crawl = add("--crawl", "DIR", options.crawl,
                             "Tap every control of every window from the home page; write the map there");
    // Options excluded by name must have been added before this line, or CLI11 throws while the
    // program sets itself up.
    crawl->excludes(server, script, "--data-dir", "--veteran");
    app.add_option_function<std::string>(
           "--share",
           [&](const std::string& text) {
               // K counts from 0: with N of 2, 0/2 and 1/2 are taken and 2/2 is refused. The
               // default 0/1 is the whole crawl.
               if (std::sscanf(text.c_str(), "%d/%d", &options.crawlShare, &options.crawlShares) != 2 ||
                   options.crawlShares < 1 || options.crawlShare < 0 ||
                   options.crawlShare >= options.crawlShares)
                   throw CLI::ValidationError("--share", "give K/N, with K below N");
           },
           "Crawl only the K'th of every N of the home page's controls (0/1)")
        ->option_text("K/N")
        ->needs(crawl);
    add("--as", "PLAYER", options.crawlAs, "Crawl only as the veteran or the new player")
        ->check(CLI::IsMember({"veteran", "new"}))
        ->needs(crawl);
    CLI::Option* lateReplies =
        add("--replies-late", "SECONDS", options.crawlLateSeconds,
            "Have the replies to each tap come that late, as on a slow network (with --crawl)")
            ->check(CLI::Range(0.0, 600.0))
            ->needs(crawl);
    app.add_flag("--replies-after-back", options.crawlLeaves,
                 "Have the replies to each tap come after its wait box has given up and the back key (with "
                 "--crawl)")
        ->needs(crawl)
        ->excludes(lateReplies);
    CLI::Option* monkey = add("--monkey", "STEPS", options.monkeySteps, "Tap, drag and type at random");
    // Zero steps are refused, so monkeySteps is 0 only when no monkey was asked for.
    monkey->check(CLI::PositiveNumber)->excludes(server, script, "--data-dir", "--veteran");
    add("--seed", "N", options.seed, "The same seed repeats the monkey's run (1)")->needs(monkey);
    app.add_flag("--hostile", options.hostile, "Have the sandbox also garble its replies")->needs(monkey);

    CLI::Option* gallery = add("--gallery", "DIR", options.gallery, "Draw every layout to a PNG file there");
    gallery->excludes(script, monkey, crawl);
    add("--only", "PATTERN", options.only, "Only the layouts whose path has this in it")->needs(gallery);

    try {
        // The checks and the lambdas above run in here.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives as an error too, with code 0. CLI11's various failure codes
        // all become 2.
        return app.exit(error) == 0 ? 0 : usageError;
    }
    return options;
}

// Only builds the path and creates nothing. An empty XDG_DATA_HOME counts as unset: with
// HOME=/home/me the result is /home/me/.local/share/larkvane, and without HOME it starts from the
// current folder.
std::filesystem::path defaultDataDir() {
    namespace fs = std::filesystem;
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "larkvane";
}

}  // namespace desktop
