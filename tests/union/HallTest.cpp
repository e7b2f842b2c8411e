// The union hall against the sandbox.
#include "Game/player/data/showRewards.h"
#include "Game/ui/RunningScene.h"
#include "Game/union/view/hall/Zan_LayerUnionCommand.h"
#include "Game/union/view/ranking/Zan_LayerUnionRankShow.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "tests/support/game/SandboxTest.h"
#include "tests/union/UnionTest.h"

namespace {

using HallTest = SandboxTest;

/// The leader expels the player while the hall is open, and the union's news follows: the hall says once that
/// the player has no union, and the player is home. The hall used to close and open again every frame.
TEST_F(HallTest, APlayerWhoIsNoLongerInTheUnionGoesHome) {
    startAs(Profile::veteran);
    Zan_UnionManager& unions = *Zan_UnionManager::getInstance();
    unions.cs_family_get_info();
    settle();
    Zan_LayerUnionCommand::open();
    settle();
    ASSERT_TRUE(scene()->getChildByTag(Tag::socialOverlay));

    Vey_FamilyInfo now = unions.getInfo();
    std::erase_if(now.members, [](const Vey_FamilyMember& member) {
        return member.roleID == Zan_RoleData::getInstance()->getUID();
    });
    receive(FamilyKickResult{.value = {.now = now}});
    receive(FamilyUpdate{now});
    settle();
    EXPECT_FALSE(scene()->getChildByTag(Tag::socialOverlay));
    EXPECT_EQ(toastText(), getText("20000098"));
    EXPECT_TRUE(scene()->getChildByTag(Tag::mainScene)->isVisible());
}

/// A crown of the first three bears its rank, which the row does not write again beside it; the own union's
/// mark below them leaves its number in sight.
TEST_F(HallTest, ARankingRowWritesItsRankOnceWhateverItsMark) {
    startAs(Profile::veteran);
    Zan_UnionManager::getInstance()->cs_family_get_info();
    settle();
    const uint32_t own = Zan_UnionManager::getInstance()->getInfo().familyID;
    struct Case {
        int32_t rank;
        uint32_t familyID;
        bool crowned, numbered;
    };
    for (const Case& c : {Case{2, own + 1, true, false}, Case{3, own, true, false},
                          Case{4, own + 1, false, true}, Case{57, own, true, true}}) {
        SCOPED_TRACE(c.rank);
        const auto row = make<Zan_NodeUnionRank>(Vey_FamilySummary{.familyID = c.familyID, .rank = c.rank},
                                                 UnionListKind::thisServer);
        pushOverMainScene(*row);
        settle();
        EXPECT_EQ(part<Sprite>(row.get(), "m_pSpriteLabel")->isVisible(), c.crowned);
        const auto* number = part<Label>(row.get(), "m_pNumber");
        EXPECT_EQ(number->isVisible(), c.numbered);
        EXPECT_EQ(number->getText(), std::to_string(c.rank));
        // A number alone stands at the row's middle; one with the mark stands below it.
        const auto middle = [](const Node* node) { return node->getWorldBounds().center().y; };
        const Node* size = part<Node>(row.get(), "m_pNodeSize");
        if (c.numbered && !c.crowned) EXPECT_NEAR(middle(number), middle(size), 4);
        if (c.numbered && c.crowned)
            EXPECT_LT(middle(number), middle(part<Sprite>(row.get(), "m_pSpriteLabel")));
        row->removeFromParent();
    }
}

/// The height of the largest picture under the node, on the screen.
float largestPicture(const Node* node) {
    float largest = dynamic_cast<const Sprite*>(node) ? node->getWorldBounds().size.height : 0;
    for (const Ref<Node>& child : node->getChildren())
        largest = std::max(largest, largestPicture(child.get()));
    return largest;
}

/// The chat bubble, made for the home page's smaller row, is as large in the hall as the entrances beside it.
TEST_F(HallTest, TheChatBubbleIsAsLargeAsTheEntrances) {
    startAs(Profile::veteran);
    Zan_UnionManager::getInstance()->cs_family_get_info();
    settle();
    Zan_LayerUnionCommand::open();
    settle();
    const Node* hall = scene()->getChildByTag(Tag::socialOverlay);
    ASSERT_TRUE(hall);
    const float entrance = part(part(hall, "m_pNodeWar"), "MenuIcon")->getWorldBounds().size.height;
    EXPECT_NEAR(largestPicture(part(hall, "m_pNodeChatButton")), entrance, entrance / 20);
}

/// A worship task's stars stand in the middle under its name however few it has, where the hidden ones kept
/// their room and two stars stood at the left of it.
TEST_F(HallTest, AWorshipTasksStarsStandInTheMiddleUnderItsName) {
    startAs(Profile::veteran);
    Zan_UnionManager::getInstance()->cs_family_get_info();
    settle();
    Zan_LayerUnionCommand::open();
    settle();
    tapButton("m_porzNode");
    settle();
    tapButton("onOrzClicked");
    settle();
    tapButton("onUpdateTaskClicked");
    settle();
    const Node* title = part<Label>(scene(), "m_pTaskTitle");
    ASSERT_TRUE(title);
    ASSERT_EQ(textIn(title), "虔诚的心");
    float left = 1e9f, right = -1e9f;
    for (int star = 1; star <= 5; ++star) {
        const Node* sprite = part<Sprite>(scene(), "m_pStar" + std::to_string(star));
        if (!sprite->isVisible()) continue;
        left = std::min(left, sprite->getWorldBounds().left());
        right = std::max(right, sprite->getWorldBounds().right());
    }
    EXPECT_NEAR(right - left, 56, 2);
    EXPECT_NEAR((left + right) / 2, title->getWorldBounds().center().x, 2);
}

}  // namespace
