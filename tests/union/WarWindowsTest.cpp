// The union war's orders and looks without a screen.
#include "Game/player/data/showRewards.h"
#include "Game/union/view/war/UnionWarRules.h"
#include "Game/union/view/war/Zan_LayerUnionWarHelp.h"
#include "Game/union/view/war/Zan_LayerUnionWarMain.h"
#include "Game/union/view/war/Zan_LayerUnionWarSelectMember.h"
#include "tests/support/game/SandboxTest.h"
#include "tests/union/UnionTest.h"

namespace {

// The order goes by choice, then level, then fight power. Role 2 at level 20 passes role 1 at
// level 90 only while it is in the chosen set.
TEST(WarRulesTest, TheChosenComeFirstWhateverTheirLevel) {
    const Vey_FamilyMember high{.roleID = 1, .roleLevel = 90, .fightPower = 10};
    const Vey_FamilyMember low{.roleID = 2, .roleLevel = 20, .fightPower = 99};
    const Vey_FamilyMember lowWeak{.roleID = 3, .roleLevel = 20, .fightPower = 5};
    EXPECT_TRUE(comesFirstForSelection(low, high, {2}));
    EXPECT_FALSE(comesFirstForSelection(high, low, {2}));
    EXPECT_TRUE(comesFirstForSelection(high, low, {}));
    // At the same level, 20, the fight power decides: 99 goes before 5.
    EXPECT_TRUE(comesFirstForSelection(low, lowWeak, {}));
    // Here the level plays no part: 99 beats 10 although the levels are 20 and 90.
    EXPECT_TRUE(comesFirstByFightPower(low, high));
    EXPECT_TRUE(comesFirstByLevel(high, low));
    EXPECT_TRUE(comesFirstByLevel(low, lowWeak));
}

TEST(WarRulesTest, StarsAreThreeDigitsAndFiguresFollowTheStarsLeft) {
    EXPECT_EQ(starDigitFrames(7), (std::array<std::string, 3>{"00.png", "00.png", "07.png"}));
    EXPECT_EQ(starDigitFrames(125), (std::array<std::string, 3>{"01.png", "02.png", "05.png"}));
    // More than three digits do not fit. The figure is capped, so 5000 starts with a 9 and not
    // with its own 5.
    EXPECT_EQ(starDigitFrames(5000)[0], "09.png");
    const std::pair<uint8_t, std::string_view> looks[] = {
        {5, "full"}, {4, "full"}, {3, "half"}, {1, "half"}, {0, "empty"}};
    // The braces turn the uint8_t into an int, since a stream would print it as a character.
    for (const auto& [left, look] : looks) EXPECT_EQ(figureLookOf(left), look) << int{left};
}

using WarExtrasTest = SandboxTest;

TEST_F(WarExtrasTest, TheHelpTextIsReadAndTheDetailWindowCloses) {
    EXPECT_THAT(Zan_LayerUnionWarHelp::loadDetail(), testing::StartsWith("会长或副会长在报名阶段"));
    startAs(Profile::veteran);
    // The test keeps its own reference, so the window can still be asked for its parent after it
    // has closed.
    auto detail = make<Zan_LayerUnionWarDetail>();
    pushOverMainScene(*detail);
    settle();
    EXPECT_THAT(shownText(), testing::HasSubstr("公会战战况"));
    tapButton("onCloseClick");
    settle();
    EXPECT_FALSE(detail->getParent());
}

TEST_F(WarExtrasTest, ClosingTheMapEndsTheLookAtAFighter) {
    startAs(Profile::veteran);
    auto& war = *Zan_UnionWarDataManager::getInstance();
    // The phases before have their times at zero, long past, and 4,000,000,000 is far ahead but
    // still fits 32 bits. The war therefore stays in its battle throughout the test.
    receive(FamilyFightInfoReply{
        1, {.isSign = true, .calendar = {.battleTime = 4'000'000'000U, .resultTime = 4'000'000'001U}}});
    const Zan_FightUnionData enemy{.fighters = {{.roleId = 9, .roleName = "烈风", .defineTimes = 5}}};
    receive(FamilyFighterInfoReply{.value = {{Zan_FightUnionData{}}, {enemy}}});
    auto map = make<Zan_LayerUnionWarMain>();
    pushOverMainScene(*map);
    settle();
    war.setNowCheckFighter(9, false);
    // Without this check the last one would also pass if the look had never begun.
    ASSERT_TRUE(war.getNowCheckFighter());
    tapButton("onCloseClick");
    settle();
    EXPECT_FALSE(map->getParent());
    EXPECT_FALSE(war.getNowCheckFighter());
}

// The outcome of the war is asked for before the war window shows it, where the map went straight to the
// sides and the window called a won war a draw.
TEST_F(WarExtrasTest, AMapLeftOpenPastTheBattleAsksHowTheWarEnded) {
    startAs(Profile::veteran);
    const uint32_t now = serverTime();
    // The battle ends two seconds from now and the result phase lasts far longer than the test, so
    // just one change of phase happens while the map is open.
    receive(FamilyFightInfoReply{
        1, {.isSign = true, .calendar = {.battleTime = now + 2, .resultTime = now + 600}}});
    receive(FamilyFighterInfoReply{.value = {{Zan_FightUnionData{}}, {Zan_FightUnionData{}}}});
    auto map = make<Zan_LayerUnionWarMain>();
    pushOverMainScene(*map);
    settle();
    // The requests made by opening the map are dropped, so that the one found below was sent
    // afterwards.
    sentIds();
    // The frame limit makes a map that stays open fail at the next check instead of running for
    // ever.
    for (int frame = 0; frame < 240 && map->getParent(); ++frame) runFrame();
    EXPECT_FALSE(map->getParent());
    EXPECT_THAT(sentIds(), testing::Contains(FamilyFightInfo::id));
}

// The member cells that the window reads for their size have labels of the same names as its own.
TEST_F(WarExtrasTest, TheSelectionSaysWhichPhaseTheWarIsIn) {
    startAs(Profile::veteran);
    auto selection = make<Zan_LayerUnionWarSelectMember>();
    pushOverMainScene(*selection);
    selection->setHeaderString("匹配阶段", "已报名，正在为公会匹配对手");
    settle();
    // The texts are looked for in all that is shown, because a search by label name could find a
    // cell's label instead of the window's.
    EXPECT_THAT(shownText(), testing::HasSubstr("匹配阶段"));
    EXPECT_THAT(shownText(), testing::HasSubstr("已报名，正在为公会匹配对手"));
}

}  // namespace
