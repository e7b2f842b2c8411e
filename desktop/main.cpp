#include <csignal>

#include "desktop/FramePacer.h"
#include "desktop/Gallery.h"
#include "desktop/MixerAudio.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "desktop/headless/Folders.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Http.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

volatile std::sig_atomic_t interrupted = 0;

bool play(const Options& options) {
    std::unique_ptr<Window> window;
    if (!options.headless) {
        window = Window::open(options.size);
        if (!window) return false;
        engine::setAudio(openMixerAudio());
    }
    engine::director().setDesignSize(options.size);
    const auto scene = engine::make<engine::Scene>();
    scene->addChild(engine::readLayout("ccbfiles/widgets.ccbi").root);
    engine::director().runScene(scene);

    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
    for (FramePacer pacer; !interrupted && !(window && window->isClosed());) {
        const float seconds = pacer.waitForNextFrame();
        if (window) window->pollEvents();
        engine::director().runFrame(seconds);
        if (window) window->present();
    }
    return true;
}

bool run(const Options& options) {
    const TemporaryFolder scratch;
    const bool keepsData = options.gallery.empty();
    const auto dataDir = !options.dataDir.empty() ? options.dataDir
                         : keepsData              ? defaultDataDir()
                                                  : scratch.path();
    if (!mountFolders(options.assets, dataDir)) {
        engine::logError("--data-dir: cannot make the folder {}", dataDir.string());
        return false;
    }
    engine::director().setSurfaceSize(options.size);

    const bool succeeded =
        options.gallery.empty() ? play(options) : drawGallery(options.assets, options.only, options.gallery);
    engine::http().shutdown();
    engine::director().reset();
    engine::setAudio(nullptr);
    return succeeded;
}

}  // namespace
}  // namespace desktop

int main(int argc, char** argv) {
    const auto parsed = desktop::parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    return desktop::run(std::get<desktop::Options>(parsed)) ? EXIT_SUCCESS : EXIT_FAILURE;
}
