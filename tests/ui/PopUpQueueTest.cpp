/*
 * Runs the two pop-up queues and the touch shields on a scene that has a main scene only once
 * becomeMainScene() adds one. Counter stands in for a window: its order on the scene shows where a
 * queue put it, and its touches show whether a tap got through.
 */
#include "Game/ui/view/Vey_GlobelAchievementMsgQueue.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"
#include "Game/ui/view/Vey_LayerShielding.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/game/BareMainScene.h"

namespace {

struct Counter : Zan_LayerWindow {
    Counter() { setTouchEnabled(true); }
    void onTouchEnded(const Touch&) override { ++touches; }
    int touches = 0;
};

class PopUpQueueTest : public engine::EngineTest {
protected:
    ~PopUpQueueTest() override { destroyAllSingletons(); }

    void becomeMainScene() { scene()->addChild(make<BareMainScene>(), 0, Tag::mainScene); }
    Counter* achievement() { return scene()->getChildByTag<Counter>(Tag::achievement); }
};

TEST_F(PopUpQueueTest, ModalWindowsComeInOrderAndLowerOnTheMainScene) {
    const auto first = make<Counter>(), second = make<Counter>(), lost = make<Counter>();
    Vey_GlobelModalDlgMsgQueue queue;
    // The null ends the list, so "lost" is not taken; index 2 is then past the end of a queue of
    // one and is refused too.
    queue.addMsgWndQueue({second, nullptr, lost});
    queue.insertAtIndex(lost, 2);
    queue.insertAtIndex(first, 0);
    EXPECT_EQ(queue.msgCount(), 2u);

    // The tag alone does not make a main scene: "first" goes in at 20 here, "second" at 7 on the
    // real one.
    Node* impostor = scene()->addChild(make<Counter>(), 0, Tag::mainScene);
    queue.popFront();
    EXPECT_TRUE(first->isRunning() && !second->isRunning());
    impostor->removeFromParent();
    becomeMainScene();
    queue.popFront();
    queue.popFront();
    EXPECT_EQ(std::pair(first->getZOrder(), second->getZOrder()), std::pair(20, 7));
}

TEST_F(PopUpQueueTest, AchievementsWaitForTheMainSceneAndForEachOther) {
    Vey_GlobelAchievementMsgQueue queue;
    // The empty function ends the list, leaving three makers. The one that returns null is used up
    // without showing a window.
    queue.addMsgWndQueue({[] { return nullptr; }, make<Counter>, make<Counter>, {}, make<Counter>});
    scene();
    queue.popFront();
    EXPECT_EQ(queue.msgCount(), 3u);

    becomeMainScene();
    queue.popFront();
    queue.popFront();
    EXPECT_EQ(queue.msgCount(), 1u);
    EXPECT_EQ(achievement()->getZOrder(), 1);

    achievement()->removeFromParent();
    scene()->addChild(make<Counter>(), 2, 117);
    queue.popFront();
    EXPECT_EQ(achievement()->getZOrder(), 6);

    show(make<Counter>());
    Vey_GlobelAchievementMsgQueue::onEnter();
    tap({5, 5});
    EXPECT_EQ(achievement()->touches, 1);
}

TEST_F(PopUpQueueTest, ShieldsLeaveTheirBandsFree) {
    Counter* below = show(make<Counter>());
    const auto freeHeights = [&](const Ref<Vey_LayerShielding>& shield) {
        show(shield);
        std::vector<int> free;
        for (const int y : {105, 115, 130, 140, 845, 855, 955}) {
            tap({320, static_cast<float>(y)});
            // The exchange resets the count, so that one free height is not counted for the next.
            if (std::exchange(below->touches, 0) > 0) free.push_back(y);
        }
        shield->removeFromParent();
        return free;
    };
    EXPECT_THAT(freeHeights(Vey_LayerShielding::create(640, 870)), testing::ElementsAre(105, 115, 130));
    // Blocked from 115 to 845, which fits a shield 740 high.
    EXPECT_THAT(freeHeights(Vey_LayerShielding::createExceptRoleInfoAndCommand(640, 740)),
                testing::ElementsAre(105, 855, 955));
}

}  // namespace
