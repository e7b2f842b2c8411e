// The chapter's rules without a screen, and its windows against the sandbox: the strip, the bosses, a fight,
// the boxes and the ranking.
#include "Game/player/data/showRewards.h"
#include "Game/union/view/chapter/UnionChapterRewards.h"
#include "Game/union/view/chapter/Zan_LayerUnionChapterMain.h"
#include "Game/union/view/chapter/Zan_LayerUnionChapterResult.h"
#include "Game/union/view/chapter/Zan_LayerUnionDundeonBoss.h"
#include "Game/union/view/chapter/Zan_NodeUnionChapterDungen.h"
#include "Game/union/view/chapter/Zan_NodeUnionDundeonBossUnit.h"
#include "engine/nodes/Label.h"
#include "tests/support/game/SandboxTest.h"
#include "tests/union/UnionTest.h"

namespace {

using testing::HasSubstr;

TEST(ChapterRulesTest, TheBloodBarTakesItsColourFromWhatIsLeft) {
    // Each limit belongs to the better colour: 0.3 is still green and 0.299 yellow. However little
    // is left, the bar stays red, and only 0 is dead.
    const std::pair<double, BloodLook> looks[] = {{0.3, BloodLook::green},  {0.299, BloodLook::yellow},
                                                  {0.2, BloodLook::yellow}, {0.1, BloodLook::orange},
                                                  {0.099, BloodLook::red},  {0.0001, BloodLook::red},
                                                  {0, BloodLook::dead},     {1, BloodLook::green}};
    for (const auto& [ratio, look] : looks) EXPECT_EQ(bloodLookOf(ratio), look) << ratio;
}

TEST(ChapterRulesTest, TheStripReachesTheFirstLockedChapterOrFillsTheView) {
    using Chapter = family_instance_open_state;
    std::vector<Chapter> twelve(12, Chapter{0, Chapter::selectable});
    EXPECT_EQ(chaptersShown(twelve, 5), 12u);
    // Seven chapters stay open, and the first locked one is shown after them: 7 + 1 = 8. A view of
    // nine asks for more and gets one beyond itself, 10, while a view of twenty is held to the
    // twelve there are.
    for (size_t i = 7; i < twelve.size(); ++i) twelve[i].chapterStatus = Chapter::locked;
    EXPECT_EQ(chaptersShown(twelve, 5), 8u);
    EXPECT_EQ(chaptersShown(twelve, 9), 10u);
    EXPECT_EQ(chaptersShown(twelve, 20), 12u);
    EXPECT_EQ(chaptersShown({}, 5), 0u);
}

class ChapterWindowsTest : public SandboxTest {
protected:
    void SetUp() override {
        // Logging in comes first, since the union and its chapters are asked for in the player's
        // name; settle() then lets the replies arrive before a test builds a window on them.
        startAs(Profile::veteran);
        Zan_UnionManager::getInstance()->cs_family_get_info();
        chapters_.cs_familyfight_instance_open_state();
        settle();
    }
    // Bound when the fixture is constructed, before SetUp() logs in, so the same object has to
    // live on through the login.
    Zan_UnionChapterData& chapters_ = *Zan_UnionChapterData::getInstance();
};

TEST_F(ChapterWindowsTest, ARefusedChoiceIsUndoneAndTheStripShowsWhatTheServerKeeps) {
    auto map = make<Zan_LayerUnionChapterMain>();
    pushOverMainScene(*map);
    settle();
    EXPECT_GT(map->getShownCount(), 0u);
    EXPECT_THAT(shownText(), HasSubstr("余烬火山"));
    // The leader chooses the second chapter; the server refuses it.
    const uint32_t chosen = chapters_.getNextChapterID();
    // The refusal is arranged before the click so that it meets this very request. The click marks
    // the chapter at once, and only the server's answer takes the mark back.
    sandbox_.refuseNext(4, FamilyfightSelectInstance::id);
    map->getNode(1)->onChooseClick();
    EXPECT_TRUE(map->getNode(1)->isMenuSelected());
    settle();
    EXPECT_EQ(chapters_.getNextChapterID(), chosen);
    EXPECT_FALSE(map->getNode(1)->isMenuSelected());
}

TEST_F(ChapterWindowsTest, AnAttackWearsTheBossDownAndTheBoxesOpenOnce) {
    // The bosses are asked for before the window is made, so that it opens on known blood.
    chapters_.cs_familyfight_instance_boss_info();
    settle();
    auto bosses = make<Zan_LayerUnionDundeonBoss>(3);
    pushOverMainScene(*bosses);
    settle();
    ASSERT_TRUE(bosses->getBoss(0));
    EXPECT_EQ(bosses->getBoss(0)->getBloodLook(), BloodLook::dead);
    EXPECT_NE(bosses->getBoss(1)->getBloodLook(), BloodLook::dead);
    // A unit without a boss is hidden rather than missing, so getBoss(9) can still be
    // dereferenced.
    EXPECT_FALSE(bosses->getBoss(9)->isVisible());
    bosses->onRewardClick();
    settle();
    auto* boxes = dynamic_cast<Zan_LayerUnionChapterReward*>(bosses->getSubLayer());
    ASSERT_TRUE(boxes);
    // The second box was opened by another member; the first is free, and after it no other.
    boxes->getBox(1)->onOpenClick();
    // Read without settle(): the client turns the opened box down from what it already knows,
    // without waiting for the server.
    EXPECT_EQ(toastText(), "该宝箱已经打开，请选择其他的宝箱吧!");
    boxes->getBox(0)->onOpenClick();
    settle();
    EXPECT_THAT(toastText(), HasSubstr("获得"));
    // Empties the record of sent messages, which still holds the request for the first box.
    // Without this the check below would find that one.
    sentIds();
    boxes->getBox(2)->onOpenClick();
    EXPECT_EQ(toastText(), "您本关的宝箱已经领取了,不能再领了");
    EXPECT_THAT(sentIds(), testing::Not(testing::Contains(FamilyfightInstanceGetReward::id)));
    boxes->popLayer(Reset::no);
    settle();

    // Compared with the count before the fight, so the test needs at least one attack left but no
    // particular number.
    const uint32_t attacks = chapters_.getAttackTimes();
    bosses->getBoss(1)->onBattleClick();
    settle();
    EXPECT_EQ(chapters_.getAttackTimes(), attacks - 1);
    EXPECT_TRUE(bosses->isFighting());
}

}  // namespace

TEST_F(ChapterWindowsTest, ADamageOutOfRangeInTheRankingReadsAsTheOtherAmounts) {
    // The amount is cut, not rounded: 12,345,678 / 10,000 = 1234.57 shows as 1234万. A negative
    // damage reads as 0 and the largest value as a dash.
    const std::pair<int64_t, std::string> cases[] = {{12'345'678, "1234万"}, {-1, "0"}, {INT64_MAX, "—"}};
    for (const auto& [damage, shownDamage] : cases) {
        auto* row = show(make<Zan_NodeUnionChapterDamageRank>(
            instance_damage_info{.roleName = "青岚", .damage = damage}, 1));
        runFrames(1);
        EXPECT_EQ(part<Label>(row, "m_pDamageScore")->getText(), shownDamage);
        // Taken away so that the next case's row stands alone on the screen.
        row->removeFromParent();
    }
}

// A chapter fight's result of fewer rewards than its row has places stands in the middle of the row, where
// the empty places kept their room and the rewards stood at its left.
TEST_F(ChapterWindowsTest, AResultsFewRewardsStandInTheMiddleOfTheirRow) {
    const RewardValues rewards{{RewardKind::item, 22501, 2}, {RewardKind::item, 22502, 1}};
    auto* result = show(make<Zan_LayerUnionChapterResult>(false, rewards, 2));
    // Gives the layout time to settle before positions are measured.
    runFrames(2);
    const Node* row = part(result, "item1")->getParent();
    // The bounds cover the visible children alone. The count of 2 makes sure that no empty place
    // is measured, since a full row would be centred in any case.
    const engine::ShownChildren shown = engine::shownChildren(*row);
    ASSERT_TRUE(shown.bounds);
    EXPECT_EQ(shown.count, 2u);
    EXPECT_NEAR(shown.bounds->center().x, row->getParent()->getWorldBounds().center().x, 1);
}
