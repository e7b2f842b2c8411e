#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/view/allEvents/Zan_LayerAllEvent.h"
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
    const Weak<Zan_LayerWindow> before = main->getSubLayer();
    ASSERT_TRUE(dynamic_cast<Zan_LayerAllEvent*>(before.get()));

    Zan_GiftMoneyManager::getInstance()->exitActivity();
    settle();
    EXPECT_FALSE(Zan_GiftMoneyManager::getInstance()->getIsOpen());
    EXPECT_FALSE(before.get());
    EXPECT_TRUE(dynamic_cast<Zan_LayerAllEvent*>(main->getSubLayer()));
}

TEST_F(AllEventsWindow, AGiftMoneyThatEndsOutsideTheMainSceneOpensNothing) {
    Zan_GiftMoneyManager::getInstance()->exitActivity();
    EXPECT_FALSE(Zan_GiftMoneyManager::getInstance()->getIsOpen());
    EXPECT_FALSE(Zan_SceneMain::running());
}

}  // namespace
