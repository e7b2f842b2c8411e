// Every layout of the package, read at the three screens that the game is played on, fits: no row, column,
// stack or grid holds more than its room, and no text or button lies over another. The gallery draws the
// same reports beside its pictures.
#include <set>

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

/// Layouts that still draw alternatives over each other until their windows choose one, to be mended; each
/// must still do so at one screen size at least, so that a mended one leaves the list.
const std::set<std::string> stillOverlapping = {
    "ccbfiles/gui_general_equipment.ccbi", "ccbfiles/gui_home_task_detail.ccbi",
    "ccbfiles/gui_home_timo_work.ccbi",    "ccbfiles/gui_itemcompose_all.ccbi",
    "ccbfiles/gui_login_first.ccbi",       "ccbfiles/gui_main_index0.ccbi",
    "ccbfiles/gui_main_role.ccbi",         "ccbfiles/gui_main_trainerskin.ccbi",
    "ccbfiles/gui_reward_daily.ccbi",      "ccbfiles/gui_role_infomation.ccbi",
    "ccbfiles/obj_event_treasure.ccbi",    "ccbfiles/obj_role_unit3.ccbi",
    "ccbfiles/obj_setting_unit06.ccbi",    "ccbfiles/obj_setting_unit07.ccbi",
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
    std::set<std::string> mended = stillOverlapping;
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
            const std::vector<std::string> overlaps = findOverlaps(*root);
            if (!overlaps.empty()) mended.erase(layout);
            if (stillOverlapping.contains(layout)) continue;
            for (const std::string& line : overlaps) misfits += layout + ": " + line + "\n";
        }
        EXPECT_EQ(misfits, "") << "at " << screen.width << "x" << screen.height;
    }
    EXPECT_THAT(mended, testing::IsEmpty()) << "these overlap no more: take them off the list";
}

}  // namespace
}  // namespace desktop
