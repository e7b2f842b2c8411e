#include "desktop/Gallery.h"

#include <fnmatch.h>

#include <set>

#include "desktop/LayoutOverlaps.h"
#include "desktop/headless/LogWatch.h"
#include "desktop/headless/Screenshot.h"
#include "desktop/headless/VirtualClock.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace engine;

constexpr Color backdrop{70, 76, 92};
// Long enough for a window to finish opening.
constexpr float settleSeconds = 0.6f;

std::set<fs::path> findLayouts(const fs::path& folder, const std::string& pattern) {
    const std::string anywhere = "*" + pattern + "*";
    std::set<fs::path> found;
    std::error_code ignored;
    for (const fs::path& file : fs::recursive_directory_iterator(folder, ignored)) {
        const fs::path name = file.lexically_relative(folder);
        if (name.extension() == ".ccbi" && fnmatch(anywhere.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
            found.insert(name);
        }
    }
    return found;
}

/// Answers how many texts and buttons it found over each other, which it tells as the reader tells misfits.
size_t drawLayout(const fs::path& name, const fs::path& picture) {
    if (!showLayout("ccbfiles" / name)) return 0;
    for (int frame = VirtualClock::framesIn(settleSeconds); frame > 0; --frame) {
        director().runFrame(VirtualClock::frameSeconds);
    }
    if (!takeScreenshot().savePng(picture)) logError("cannot write {}", picture.string());
    const std::vector<std::string> overlaps = findOverlaps(*runningScene());
    for (const std::string& line : overlaps) logInfo("ccbfiles/{}: {}", name.string(), line);
    return overlaps.size();
}

}  // namespace

bool showLayout(const std::string& file) {
    const Ref<Node> root = readLayout(file).root;
    if (!root) return false;
    // Cells and widgets would otherwise sit in a corner.
    root->setPosition(root->getPosition() + windowSize().center() - root->getBounds().center());

    const auto scene = make<Scene>();
    scene->addChild(make<ColorLayer>(backdrop));
    scene->addChild(root);
    director().replaceScene(scene);
    return true;
}

bool drawGallery(const fs::path& package, const std::string& pattern, const fs::path& output) {
    const LogWatch log;
    const VirtualClock clock;

    const auto layouts = findLayouts(package / "ccbfiles", pattern);
    if (layouts.empty()) logError("no layout in {} matches \"{}\"", package.string(), pattern);
    size_t overlaps = 0;
    for (const fs::path& name : layouts)
        overlaps += drawLayout(name, (output / name).replace_extension(".png"));

    // Besides errors, the reader tells of content that does not fit, and the pictures of what overlaps.
    for (const std::string& line : log.lines()) fmt::print(stderr, "{}\n", line);
    fmt::print("{}: {} layouts, {} errors, {} overlaps\n", output.string(), layouts.size(),
               log.errors().size(), overlaps);
    return log.errors().empty();
}

}  // namespace desktop
