// Every layout of the package, read at the three screens that the game is played on, fits: no row, column,
// stack or grid holds more than its room, and no text or button lies over another. The gallery draws the
// same reports beside its pictures.
#include "Common/GameApplication.h"
#include "Common/Singleton.h"
#include "desktop/LayoutOverlaps.h"
#include "desktop/headless/Folders.h"
#include "engine/layout/Layout.h"
#include "tests/support/engine/EngineTest.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

class LayoutFitTest : public engine::EngineTest {
protected:
    LayoutFitTest() { GameApplication::configure(); }
    ~LayoutFitTest() override { destroyAllSingletons(); }
};

std::vector<std::string> everyLayout() {
    const fs::path folder = builtPackage() / "ccbfiles";
    std::vector<std::string> layouts;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".ccbi")
            layouts.push_back(("ccbfiles" / file.lexically_relative(folder)).string());
    }
    std::ranges::sort(layouts);
    return layouts;
}

TEST_F(LayoutFitTest, EveryLayoutFitsAtEveryScreenSize) {
    const std::vector<std::string> layouts = everyLayout();
    ASSERT_GT(layouts.size(), 100u);
    for (const engine::Size screen :
         {engine::Size{640, 960}, engine::Size{720, 1280}, engine::Size{768, 1024}}) {
        setScreen(screen);
        std::string misfits;
        for (const std::string& layout : layouts) {
            const LogWatch log;
            const Ref<Node> root = engine::readLayout(layout).root;
            EXPECT_TRUE(root) << layout;
            EXPECT_THAT(log.errors(), testing::IsEmpty()) << layout;
            for (const std::string& line : log.lines()) {
                if (line.find(" points too ") != line.npos) misfits += line + "\n";
            }
            if (!root) continue;
            for (const std::string& line : findOverlaps(*root)) misfits += layout + ": " + line + "\n";
        }
        EXPECT_EQ(misfits, "") << "at " << screen.width << "x" << screen.height;
    }
}

}  // namespace
}  // namespace desktop
