/*
 * Runs the main scene as a veteran player and checks how the all-events window and the activity
 * hub behave in it. Each test enters a screen, lets the scene settle, and then looks at the
 * scene's current sub-layer, since entering or leaving a screen replaces that layer. Sizes are
 * compared in world coordinates, because the nodes have different parents.
 */
#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/view/allEvents/Zan_LayerAllEvent.h"
#include "Game/events/view/hub/Vey_ActivatyMainLayer.h"
#include "Game/events/view/treasure/Zan_LayerEventKingTreasure.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using AllEventsWindow = SandboxTest;

TEST_F(AllEventsWindow, AGiftMoneyThatEndsTakesItsPageAwayWithAScreenBuiltAnew) {
    startAs(Profile::veteran);
    Zan_SceneMain* main = Zan_SceneMain::running();
    ASSERT_TRUE(main);
    main->enterLayer(MainScreen::allEvents, 0);
    settle();
    // A weak reference does not keep the old window alive, so its turning null proves that the
    // screen was replaced and not just refreshed.
    const Weak<Zan_LayerWindow> before = main->getSubLayer();
    ASSERT_TRUE(dynamic_cast<Zan_LayerAllEvent*>(before.get()));

    Zan_GiftMoneyManager::getInstance()->exitActivity();
    settle();
    EXPECT_FALSE(Zan_GiftMoneyManager::getInstance()->getIsOpen());
    EXPECT_FALSE(before.get());
    EXPECT_TRUE(dynamic_cast<Zan_LayerAllEvent*>(main->getSubLayer()));
}

// Both share a layout that leaves the command bar its room; the hub hides the bar and gives its pages the
// room.
TEST_F(AllEventsWindow, TheHubsPagesReachTheBottomWhereTheAllEventsScreensStopAboveTheCommandBar) {
    startAs(Profile::veteran);
    Zan_SceneMain* main = Zan_SceneMain::running();
    ASSERT_TRUE(main);
    // A missing node gives -1 instead of a crash, so the comparison fails with a value to look at.
    const auto bottomOf = [](const Node* node) { return node ? node->getWorldBounds().bottom() : -1.f; };
    main->enterLayer(MainScreen::allEvents, 0);
    settle();
    const Zan_LayerWindow* screen = main->getSubLayer();
    ASSERT_TRUE(dynamic_cast<const Zan_LayerAllEvent*>(screen));
    EXPECT_GT(bottomOf(part(screen, "m_pNodeShow")), bottomOf(screen) + 100);

    Vey_FunctionManager::getInstance()->goFunction(FunctionType::activityHub);
    settle();
    const Zan_LayerWindow* hub = main->getSubLayer();
    ASSERT_TRUE(dynamic_cast<const Vey_ActivatyMainLayer*>(hub));
    EXPECT_FLOAT_EQ(bottomOf(part(hub, "nodeActivatyContainer")), bottomOf(hub));
}

// Finds the first node of the given type, depth first and starting with the root itself, or null.
template <class Page>
const Page* pageIn(const Node& root) {
    if (const auto* page = dynamic_cast<const Page*>(&root)) return page;
    for (const Ref<Node>& child : root.getChildren())
        if (const Page* found = pageIn<Page>(*child)) return found;
    return nullptr;
}

// On a tablet's wider screen the treasure hunt's board spans the page, as the other events' pages do, rather
// than keeping the phone's width between empty margins.
TEST_F(AllEventsWindow, TheTreasureBoardSpansAWideScreensPage) {
    // Set before the game starts, so that the scene is laid out for the wide screen from the
    // beginning.
    setScreen({768, 1024});
    startAs(Profile::veteran);
    Zan_SceneMain* main = Zan_SceneMain::running();
    ASSERT_TRUE(main);
    main->enterLayer(MainScreen::allEvents, 0);
    settle();
    const Zan_LayerWindow* screen = main->getSubLayer();
    ASSERT_TRUE(screen);
    const Node* holder = part(screen, "m_pNodeShow");
    const auto* board = pageIn<Zan_LayerEventKingTreasure>(*screen);
    ASSERT_TRUE(holder && board);
    ASSERT_FALSE(board->getChildren().empty());
    // The page's first child is the board that is drawn; up to 30 units less than the holder is
    // accepted.
    EXPECT_GE(board->getChildren().front()->getWorldBounds().size.width,
              holder->getWorldBounds().size.width - 30);
}

// Ending the event must also work with no main scene running: it closes, and no scene is started
// to show it.
TEST_F(AllEventsWindow, AGiftMoneyThatEndsOutsideTheMainSceneOpensNothing) {
    Zan_GiftMoneyManager::getInstance()->exitActivity();
    EXPECT_FALSE(Zan_GiftMoneyManager::getInstance()->getIsOpen());
    EXPECT_FALSE(Zan_SceneMain::running());
}

}  // namespace
