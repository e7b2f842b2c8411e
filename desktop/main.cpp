#include <csignal>

#include "Common/Singleton.h"
#include "desktop/FramePacer.h"
#include "desktop/Gallery.h"
#include "desktop/Host.h"
#include "desktop/crawl/Crawl.h"
#include "desktop/headless/Folders.h"
#include "desktop/journey/playJourney.h"
#include "desktop/monkey/playMonkey.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void play(Options options, std::unique_ptr<Window> window) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    // The player meets the sales that a server in service runs.
    options.salesRunning = true;
    Host host(options, std::move(window));
    options.veteran ? host.startAs(sandbox::Profile::veteran) : host.launch();

    // The window shows the last frame until it is given another, so a still screen is not drawn at all, and
    // the host sleeps until the next frame is due or input comes.
    engine::director().setDrawsOnlyChanges(true);
    FramePacer pacer;
    while (!interrupted && !(host.window() && host.window()->isClosed()))
        host.runFrame(pacer.waitForNextFrame(host.window(), host.secondsToNextFrame()));
}

bool run(const Options& options) {
    engine::director().setSurfaceSize(options.size);
    if (!options.gallery.empty()) {
        GameApplication::configure();
        const bool drawn = drawGallery(options.assets, options.only, options.gallery);
        engine::director().reset();
        destroyAllSingletons();
        return drawn;
    }

    if (options.monkeySteps > 0) return playMonkey(options);
    if (!options.crawl.empty()) return playCrawl(options);

    std::unique_ptr<Window> window;
    if (!options.headless && !(window = Window::open(options.size))) return false;
    if (!options.script.empty()) return playJourney(options, std::move(window));
    play(options, std::move(window));
    return true;
}

bool mountAndRun(Options options) {
    // Journeys, the monkey and the gallery start from nothing and leave the player's own files alone.
    std::optional<TemporaryFolder> scratch;
    if (options.dataDir.empty()) {
        const bool playing = options.script.empty() && options.gallery.empty() && options.monkeySteps == 0 &&
                             options.crawl.empty();
        options.dataDir = playing ? defaultDataDir() : scratch.emplace().path();
    }
    if (mountFolders(options.assets, options.dataDir)) return run(options);
    logError("--data-dir: cannot make the folder {}", options.dataDir.string());
    return false;
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    const auto parsed = desktop::parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return desktop::mountAndRun(std::get<desktop::Options>(parsed)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
