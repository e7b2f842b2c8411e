/*
 * Checks the campaign's pure calculations with plain values and without the game fixture: star
 * boxes, experience bonuses and the island column.
 */
#include <gmock/gmock.h>

#include "Game/pve/data/CampaignRules.h"

namespace {

using namespace testing;

TEST(CampaignRulesTest, StarBoxesOpenByThirds) {
    using enum StarBoxState;
    // Stars are reached, total and a bit mask of boxes taken. With 30 in total the boxes need 10,
    // 20 and 30, so 19 opens one. With 21 they need 7 and 14, so 14 opens the second. Mask 3 means
    // the first two are taken, and a total of 0 opens nothing.
    const struct {
        ChapterStars stars;
        std::array<StarBoxState, 3> boxes;
        bool hint;
    } cases[] = {
        {{9, 30, 0}, {closed, closed, closed}, false}, {{19, 30, 0}, {open, closed, closed}, true},
        {{24, 30, 3}, {empty, empty, closed}, false},  {{30, 30, 3}, {empty, empty, open}, true},
        {{14, 21, 1}, {empty, open, closed}, true},    {{0, 0, 0}, {closed, closed, closed}, false},
    };
    for (const auto& [stars, boxes, hint] : cases) {
        SCOPED_TRACE(stars.stars);
        EXPECT_THAT(boxes, ElementsAre(stars.state(0), stars.state(1), stars.state(2)));
        EXPECT_EQ(stars.hasBoxToClaim(), hint);
    }
    EXPECT_EQ(ChapterStars{}.percent(), 0);
}

TEST(CampaignRulesTest, BonusesOfTheUnionAndTheWorldLevel) {
    EXPECT_EQ(withUnionBonus(100, 0), 100);
    EXPECT_EQ(withUnionBonus(100, 500), 106);

    // Level 20 is 25 below the maximum: 25 / 10 = 2.5 steps give 250, while the announced figure
    // counts 3 whole steps.
    const WorldLevel world{.maxLevel = 45, .step = 10, .difference = 5};
    EXPECT_EQ(world.extraExp(20, 100), 250);
    EXPECT_EQ(world.announcedExtraExp(20, 100), 300);
    EXPECT_EQ(world.extraExp(9, 100), std::nullopt);
    EXPECT_EQ(world.announcedExtraExp(9, 100), 400);
    // Here the gap is 5, no more than the difference, so there is no bonus.
    EXPECT_EQ(world.extraExp(40, 100), std::nullopt);
    // Without a step there is nothing to divide by, so both functions return no value.
    EXPECT_EQ(WorldLevel{.maxLevel = 45}.extraExp(20, 100), std::nullopt);
    EXPECT_EQ(WorldLevel{.maxLevel = 45}.announcedExtraExp(20, 100), std::nullopt);
}

TEST(CampaignRulesTest, TheIslandColumnEndsJustAboveTheProgress) {
    // The offset follows from the last island: 11 * 100 - 400 = 700. Without progress all 12
    // count: 1200 - 400 = 800.
    EXPECT_THAT(IslandColumn::of(9, 12, 100, 400), FieldsAre(11, -700, true));
    EXPECT_THAT(IslandColumn::of(0, 12, 100, 400), FieldsAre(5, 0, false));
    EXPECT_THAT(IslandColumn::of(std::nullopt, 12, 100, 400), FieldsAre(12, -800, false));
}

}  // namespace
