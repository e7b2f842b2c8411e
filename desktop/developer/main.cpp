// larkvane-dev: the developer tools of Classes/Common/CodeHelper and Classes/Game/ui/developer, from the
// command line.
#include <CLI/CLI.hpp>

#include "Common/CodeHelper/CodeGenerator.h"
#include "Common/Singleton.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/ui/developer/NSDebugSpace.h"
#include "desktop/FramePacer.h"
#include "desktop/Host.h"
#include "desktop/headless/Folders.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "sandbox/Hex.h"

namespace {

// Answers false, with nothing written, if the hex cannot be decoded or its bytes do not fill a
// record; readFields runs only once there are bytes. Otherwise the answer is whether the file
// could be replaced.
bool dumpFight(const std::string& hex, const std::string& file) {
    sc_fight fight;
    if (auto bytes = sandbox::fromHex(hex); !bytes || !readFields(*bytes, fight)) {
        logError("that is not a whole fight record in hex");
        return false;
    }
    return engine::replaceFile(file, NSDebugSpace::describeFight(fight));
}

// Runs one test window on the desktop until the user closes it, and answers false only if no
// desktop window could be opened. The opened window is moved into the host, so the loop has to
// reach it through host.window().
template <class TestWindow>
bool show() {
    const desktop::Options options;
    auto window = desktop::Window::open(options.size);
    if (!window) return false;
    desktop::Host host(options, std::move(window));
    NSDebugSpace::runWithScene(make<TestWindow>());
    for (desktop::FramePacer pacer; !host.window()->isClosed();)
        host.runFrame(pacer.waitForNextFrame(host.window(), host.secondsToNextFrame()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Larkvane's developer tools.");
    // Exactly one subcommand must be given, so just one of the tools below runs.
    app.require_subcommand(1);
    // The default folder serves only "window"; "fight" shares the variable but requires its file.
    std::string layout, className, hex, output = ".";
    bool isEx = false;

    CLI::App* window = app.add_subcommand("window", "Write a window class for a layout file");
    window->add_option("layout", layout, "Its name under ccbfiles/")->required();
    window->add_option("class", className)->required();
    window->add_option("folder", output);
    window->add_flag("--ex", isEx, "Derive from Zan_LayerWindowEx");
    CLI::App* fight = app.add_subcommand("fight", "Write a fight record, given in hex, to a text file");
    fight->add_option("hex", hex)->required();
    fight->add_option("file", output)->required();
    const CLI::App* tables = app.add_subcommand("tables", "Print the level and VIP tables");
    const CLI::App* ninePatch = app.add_subcommand("nine-patch", "Open the nine-patch test window");
    const CLI::App* carousel = app.add_subcommand("carousel", "Open the carousel test window");
    // Returns from main on a wrong command line or a call for help, before any folder is mounted.
    CLI11_PARSE(app, argc, argv);

    // Declared ahead of the engine's set-up, so it is destroyed only after the director and the
    // singletons are gone.
    const desktop::TemporaryFolder writable;
    if (!desktop::mountFolders(desktop::builtPackage(), writable.path())) return EXIT_FAILURE;
    engine::director().setSurfaceSize(desktop::Options().size);
    GameApplication::configure();

    bool succeeded = true;
    const auto base = isEx ? CodeGenerator::Base::windowEx : CodeGenerator::Base::window;
    // A subcommand tests true once it was given on the command line.
    if (*window) succeeded = CodeGenerator::generateCodeByCcbFile(layout, className, base, output);
    if (*fight) succeeded = dumpFight(hex, output);
    // Printing reports no result, so "tables" ends in success once the folders are mounted.
    if (*tables) NSDebugSpace::printTables();
    if (*ninePatch) succeeded = show<Vey_LayerScale9SpriteTest>();
    if (*carousel) succeeded = show<Zan_CircleLayerTest>();

    // The director is reset while the singletons still exist, since what it lets go may still use
    // them.
    engine::director().reset();
    destroyAllSingletons();
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
