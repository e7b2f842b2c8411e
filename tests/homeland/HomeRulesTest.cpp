/*
 * Checks the rules of the homeland that turn numbers into progress, yields, chances, colours and
 * texts. They are called directly with their inputs, so they need no game around them; the order
 * of friends is the exception, since it compares crop times with the server's clock and therefore
 * runs in a fixture that sets it. The expected values sit on the bounds, where a changed
 * comparison or rounding shows first.
 */
#include "Game/homeland/data/HomeRules.h"
#include "Game/homeland/data/HomeTables.h"

#include <gtest/gtest.h>

#include "Game/player/data/Zan_DataFriend.h"
#include "engine/core/Clock.h"
#include "tests/support/game/GameTest.h"

namespace {

/// The crops of a friend are judged against the server's clock.
class HomeFriendOrderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setServerTime(1'000'000);
    }
};

// The arguments are the whole time and the time left: 100 and 25 give 1 - 25/100 = 0.75. The
// result is held between 0.000001 and 1, so a time left below zero counts as finished, and a whole
// time of 0 must not lead to a division.
TEST(HomeRulesTest, GrowthProgressStaysAboveNothingAndAtMostWhole) {
    EXPECT_FLOAT_EQ(growthProgress(100, 25), 0.75f);
    EXPECT_FLOAT_EQ(growthProgress(100, 100), 0.000001f);
    EXPECT_FLOAT_EQ(growthProgress(100, -20), 1.0f);
    // A crop whose start and end are the same second has just begun.
    EXPECT_FLOAT_EQ(growthProgress(0, 0), 0.000001f);
    EXPECT_EQ(growthProgressText(0, 0), "0.00%");
    EXPECT_EQ(growthProgressText(200, 125), "37.50%");
}

// The three percentages are summed before they are applied: 1000 with 30, 5 and 8 gives 1000 *
// 1.43 = 1430, where multiplying them one by one would give about 1474. A technology of -1 adds
// nothing.
TEST(HomeRulesTest, HarvestAddsEveryBonusAndThenTheUnionsTechnology) {
    EXPECT_EQ(harvestTotal(200, 0, 0, 0, 0), 200);
    EXPECT_EQ(harvestTotal(200, 0, 0, 0, 500), 211);
    EXPECT_EQ(harvestTotal(200, 0, 0, 0, -1), 200);
    EXPECT_EQ(harvestTotal(1000, 30, 5, 8, 0), 1430);
    // Both results are half the product with the fraction dropped: 8 * 2 / 2 = 8 and 7 * 1 / 2 =
    // 3.
    EXPECT_EQ(buildingBonusPercent(8, 2), 8);
    EXPECT_EQ(buildingBonusPercent(7, 1), 3);
}

// The earlier time comes first, and a clock that went back a day does not make a new day. Noon in
// local time leaves room for the added hour to stay within the date in any time zone.
TEST(HomeRulesTest, ANewDayIsADateNotADayOfTheYear) {
    const uint32_t noon = static_cast<uint32_t>(
        engine::fromLocalTime({.tm_hour = 12, .tm_mday = 15, .tm_mon = 5, .tm_year = 126}));
    EXPECT_FALSE(isNewDay(noon, noon + 3600));
    EXPECT_TRUE(isNewDay(noon, noon + 86400));
    // The same day of the year, a year on.
    EXPECT_TRUE(isNewDay(noon, noon + 365 * 86400));
    EXPECT_FALSE(isNewDay(noon + 86400, noon));
}

// Number 4 leads in spite of level 20, then levels fall. Numbers 3 and 5 share level 35 and keep
// the order in which they were given.
TEST_F(HomeFriendOrderTest, FriendsWithCropsComeFirstThenTheHigherLevels) {
    std::vector<Zan_DataFriend> people = {{.roleID = 1, .level = 40},
                                          {.roleID = 2, .level = 12},
                                          {.roleID = 3, .level = 35},
                                          {.roleID = 4, .level = 20},
                                          {.roleID = 5, .level = 35}};
    // Number 4 has reputation to collect.
    people[3].beginBadge = 0;
    // The widest span of time is sure to contain the server time of 1'000'000.
    people[3].endBadge = UINT32_MAX;
    std::vector<const Zan_DataFriend*> list;
    for (const Zan_DataFriend& person : people) list.push_back(&person);
    std::vector<uint32_t> order;
    for (const Zan_DataFriend* person : orderFriends(list)) order.push_back(person->roleID);
    EXPECT_EQ(order, (std::vector<uint32_t>{4, 1, 3, 5, 2}));
}

// The bag's amount is divided by the need and rounded down: 25 / 10 gives 2. A need of 0 and a
// negative amount give 0, and the result is capped at 32767, as the compose request carries it in
// 16 bits.
TEST(HomeRulesTest, ComposeMaximumIsWhatTheBagAffords) {
    EXPECT_EQ(composeMaximum(25, 10), 2);
    EXPECT_EQ(composeMaximum(3, 5), 0);
    EXPECT_EQ(composeMaximum(5, 0), 0);
    EXPECT_EQ(composeMaximum(-1, 3), 0);
    EXPECT_EQ(composeMaximum(2'000'000, 1), INT16_MAX);
}

TEST(HomeRulesTest, TaskChanceFollowsTheWorkedNumbers) {
    const TaskFighter fighter{.rank = 4, .level = 45, .star = 5};
    // Base 70, rank 2, level 35, attribute 25, shown as 100.
    EXPECT_FLOAT_EQ(taskChance(60, 40, 1, {fighter}), 100);
    // Without the cap of 100 the terms can be seen: 10 + 2 + 35 + 25 = 72. Restrain 1 doubles the
    // attribute term, giving 97, and restrain 2 halves it, giving 59.5.
    EXPECT_FLOAT_EQ(taskChance(0, 40, 1, {fighter}), 10 + 2 + 35 + 25);
    TaskFighter restraining = fighter;
    restraining.restrain = 1;
    EXPECT_FLOAT_EQ(taskChance(0, 40, 1, {restraining}), 10 + 2 + 35 + 50);
    TaskFighter restrained = fighter;
    restrained.restrain = 2;
    EXPECT_FLOAT_EQ(taskChance(0, 40, 1, {restrained}), 10 + 2 + 35 + 12.5f);
    // A level term below nothing adds nothing; no fighter at all gives nothing, whatever the base.
    EXPECT_FLOAT_EQ(taskChance(0, 50, 2, {{.rank = 0, .level = 10, .star = 0}}), 0);
    EXPECT_FLOAT_EQ(taskChance(30, 40, 1, {}), 0);
    TaskFighter unknown = fighter;
    // A fighter without templates loses the attribute term alone, which leaves 47.
    unknown.hasTemplates = false;
    EXPECT_FLOAT_EQ(taskChance(0, 40, 1, {unknown}), 10 + 2 + 35);
}

TEST(HomeRulesTest, ChanceColoursChangeAboveEachBound) {
    // A bound belongs to the colour below it: 90.01 is still in the top band, 90 is not.
    const std::pair<float, engine::Color> table[] = {
        {100, {0, 250, 124}},    {90.01f, {0, 250, 124}}, {90, {2, 146, 217}}, {70, {228, 38, 246}},
        {50, {255, 255, 0}},     {25, {0, 253, 255}},     {10, {231, 27, 14}}, {5, {255, 255, 255}},
        {0.5f, {255, 255, 255}}, {0, {155, 158, 162}}};
    for (const auto& [chance, color] : table) EXPECT_EQ(taskChanceColor(chance), color) << chance;
}

// 90061 seconds are one day, one hour, one minute and one second. The part for days is left out
// when there are none, and the flag chooses between brackets and the expiry wording.
TEST(HomeRulesTest, CountdownsTakeTheFormOfTheirTask) {
    EXPECT_EQ(taskCountdownText(90061, false), "(01:01:01:01)");
    EXPECT_EQ(taskCountdownText(3661, false), "(01:01:01)");
    EXPECT_EQ(taskCountdownText(59, true), "00:00:59 后失效");
    EXPECT_EQ(taskCountdownText(90061, true), "01:01:01:01 后失效");
    EXPECT_EQ(motengTimeLeft(3725), "01:02:05");
}

TEST(HomeRulesTest, QualityColoursCoverSevenQualities) {
    EXPECT_EQ(taskQualityColor(1), (engine::Color{255, 255, 255}));
    EXPECT_EQ(taskQualityColor(7), (engine::Color{255, 0, 0}));
    EXPECT_FALSE(taskQualityColor(0));
    EXPECT_FALSE(taskQualityColor(8));
}

// A name in its quality's colour stands out from its edge: white on a light edge could not be read.
TEST(HomeRulesTest, EachQualitysEdgeStandsOutFromItsColour) {
    const auto lightness = [](engine::Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; };
    for (int quality = 1; quality <= 7; ++quality) {
        // The weights turn a colour into its perceived brightness from 0 to 255. The distance
        // counts in either direction, since an edge may be darker or lighter than its text.
        const double apart = lightness(*taskQualityColor(quality)) - lightness(taskQualityEdge(quality));
        EXPECT_GT(std::abs(apart), 60) << "quality " << quality;
    }
}

}  // namespace

namespace {

// The factory is the second building, which a need of type 2 refers to. Its rows 1 to 5 ask 50
// points of type 24100 per level, so row 3 asks 150.
Vey_HomeLandStateData stageWithFactoryAt(int level) {
    Vey_HomeLandStateData stage;
    stage.functions.resize(2);
    Vey_HomeLandFunctionData& factory = stage.functions[1];
    factory.functionName = "黄金工厂";
    factory.level = level;
    for (int row = 1; row <= 5; ++row)
        factory.levelData.push_back({.level = row, .updateNeed = {{24100, 50 * row}}});
    return stage;
}

// A need with isBuild set compares the building's level with num, and the price of raising it is
// read from the row of its present level. Without isBuild the type is an item, and the points
// themselves are compared: 800 meets 500, 499 does not.
TEST(HomeRulesTest, StageNeedsCountLevelsAndPoints) {
    const Vey_HomeLandFunctionUpdateNeed factoryAtFive{.type = 2, .num = 5, .isBuild = true};
    // Level 3 of 5, its next level costing 150: short with 100 points, enough with 200.
    StageNeedView view = viewStageNeed(stageWithFactoryAt(3), factoryAtFive, 100);
    EXPECT_EQ(view.have, 3);
    EXPECT_EQ(view.price, 150);
    EXPECT_FALSE(view.complete);
    EXPECT_FALSE(view.canRaise);
    EXPECT_TRUE(viewStageNeed(stageWithFactoryAt(3), factoryAtFive, 200).canRaise);
    view = viewStageNeed(stageWithFactoryAt(5), factoryAtFive, 0);
    EXPECT_TRUE(view.complete);
    EXPECT_FALSE(view.canRaise);

    const Vey_HomeLandFunctionUpdateNeed points{.type = 24100, .num = 500};
    EXPECT_TRUE(viewStageNeed(stageWithFactoryAt(1), points, 800).complete);
    EXPECT_FALSE(viewStageNeed(stageWithFactoryAt(1), points, 499).complete);
}

// With two buildings, types 0 and 9 both fall outside the list and must give a null building, not
// a wrong index.
TEST(HomeRulesTest, UnknownBuildingsAndLevelsRaiseNothing) {
    const Vey_HomeLandFunctionUpdateNeed missing{.type = 9, .num = 5, .isBuild = true};
    EXPECT_EQ(viewStageNeed(stageWithFactoryAt(3), missing, 1000).building, nullptr);
    EXPECT_FALSE(viewStageNeed(stageWithFactoryAt(3), missing, 1000).canRaise);
    const Vey_HomeLandFunctionUpdateNeed zero{.type = 0, .num = 5, .isBuild = true};
    EXPECT_EQ(viewStageNeed(stageWithFactoryAt(3), zero, 1000).building, nullptr);
    // A level beyond the table's rows has no price.
    const StageNeedView beyond =
        viewStageNeed(stageWithFactoryAt(9), {.type = 2, .num = 12, .isBuild = true}, 1000);
    EXPECT_FALSE(beyond.price);
    EXPECT_FALSE(beyond.canRaise);
}

}  // namespace
