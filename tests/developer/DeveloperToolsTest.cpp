/*
 * Exercises the developer tools: windows generated from a layout, the generator itself, the
 * register of named windows, the text form of a fight and two test windows. Results are read from
 * the log, from files in the writable folder and from the scene's children.
 */
#include "Common/CodeHelper/CodeGenerator.h"
#include "Game/battle/data/FightRecord.h"
#include "Game/ui/developer/GameWndManager.h"
#include "Game/ui/developer/NSDebugSpace.h"
#include "GeneratedExWindow.h"
#include "GeneratedWindow.h"
#include "engine/platform/Files.h"
#include "tests/support/game/GameTest.h"

namespace {

using DeveloperTools = GameTest;

// The build generates the two classes from the confirm box's layout, and compiles them.
TEST_F(DeveloperTools, GeneratedWindowsCompileAndBindTheirButtons) {
    const Ref<Node> windows[] = {make<GeneratedWindow>(), make<GeneratedExWindow>()};
    // Paired by index with the windows: the back button is tapped in the first and the confirm
    // button in the second, and the log must name the selector.
    const char* selectors[] = {"onBackClicked", "onConfirmClicked"};
    for (size_t i = 0; i < std::size(windows); ++i) {
        show(windows[i]);
        runSeconds(0.5f);
        tapButton(selectors[i]);
        EXPECT_TRUE(logged(selectors[i]));
        windows[i]->removeFromParent();
    }
}

TEST_F(DeveloperTools, TheGeneratorNeverOverwritesAndReportsAMissingLayout) {
    const std::filesystem::path folder = engine::files().getWritableFolder();
    writeFile("Mine.cpp", "hand-written");
    EXPECT_FALSE(CodeGenerator::generateCodeByCcbFile("testlist.ccbi", "Mine", {}, folder));
    EXPECT_TRUE(logged("Mine is written already"));
    // The refusal alone is not enough; the file must also still hold its old content.
    EXPECT_EQ(engine::readFile(folder / "Mine.cpp"), "hand-written");

    expectError("nowhere.ccbi");
    EXPECT_FALSE(CodeGenerator::generateCodeByCcbFile("nowhere.ccbi", "Other", {}, folder));
    EXPECT_TRUE(logged("cannot open file!"));
}

TEST_F(DeveloperTools, NamedWindowsOpenOnceToggleAndOutliveTheirRelease) {
    GameWndManager& windows = *GameWndManager::getInstance();
    windows.RegisterWnd("box", make<GeneratedExWindow>());
    // A weak reference, so that the test itself does not keep the box alive and can see when it
    // goes.
    const Weak<Node> box = windows.QueryWnd("box");
    windows.OpenWnd("box", *scene());
    windows.OpenWnd("box", *scene());
    // The second opening adds no second child, and the swap that follows takes the open box out of
    // the scene.
    EXPECT_EQ(scene()->getChildren().size(), 1u);
    windows.SwapWnd("box", *scene());
    EXPECT_FALSE(box->getParent());

    windows.ReleaseAll();
    // The release must not destroy the box at once; it lives until the next frame has run.
    EXPECT_TRUE(box);
    runFrames();
    EXPECT_FALSE(box);
    // The name is no longer registered, and the call has to get by without a window.
    windows.SwapWnd("box", *scene());
}

TEST_F(DeveloperTools, AFightReadsAsText) {
    // Fields left out are zero, which gives "sp 0/0", "sp +0" and "flags 0x0". Changes carry their
    // sign, so -4 reads "hp -4".
    const sc_fight fight{.fighters = {{.typeID = 4010, .position = -1, .hp = 5, .hpMax = 9}},
                         .actions = {{.actor = -1, .actionID = 3, .targets = {1, 2}, .hpDelta = -4}},
                         .result = 1};
    EXPECT_EQ(
        NSDebugSpace::describeFight(fight),
        "result 1\nfighter at -1: type 4010 hp 5/9 sp 0/0\naction 3 by -1: hp -4 sp +0 flags 0x0 on 1 2\n");
}

TEST_F(DeveloperTools, TheTestWindowsDraw) {
    NSDebugSpace::runWithScene(make<Vey_LayerScale9SpriteTest>());
    runSeconds(1);
    screenshot("developer-nine-patch");
    NSDebugSpace::runWithScene(make<Zan_CircleLayerTest>());
    runSeconds(1);
    screenshot("developer-carousel");
}

}  // namespace
