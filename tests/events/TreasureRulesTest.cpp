/*
 * Checks the arithmetic behind the treasure hunt and the turn table by plain function calls, with
 * no scene and no messages. Expected values are worked out by hand for the progress bar, the
 * running light, the prizes and the turns of ring and pointer. The one state carried between calls
 * is the multiplier, which huntPrizes both reads and updates.
 */
#include "Game/events/data/TreasureRules.h"

#include <gtest/gtest.h>

namespace {

using Card = p_treaHouse_card;

TEST(TreasureRules, TheBarFillsAFifthPerBoxAndAShareOfTheNext) {
    const BoxThresholds thresholds{100, 200, 400, 800, 1600};
    EXPECT_FLOAT_EQ(baseBoxPercent(0, 0, thresholds), 0);
    EXPECT_FLOAT_EQ(baseBoxPercent(0, 50, thresholds), 10);
    // Two boxes give 40; 300 is halfway from 200 to 400, which adds half a fifth, 10.
    EXPECT_FLOAT_EQ(baseBoxPercent(2, 300, thresholds), 50);
    EXPECT_FLOAT_EQ(baseBoxPercent(5, 0, thresholds), 100);
    // A box the table lacks, or two at one threshold, would divide by nothing: the span adds nothing.
    EXPECT_FLOAT_EQ(baseBoxPercent(0, 50, {0, 0, 0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(baseBoxPercent(1, 150, {100, 100, 400, 800, 1600}), 20);
    const std::pair<uint8_t, uint32_t> rows[] = {{3, 300}, {1, 50}, {2, 150}};
    // 160 reaches 50 and 150 but not 300, and the rows need not be sorted.
    EXPECT_EQ(boxesReachedBy(160, rows), 2);
    EXPECT_EQ(boxesReachedBy(10, rows), 0);
}

TEST(TreasureRules, TheLightRunsTwoOrThreeRoundsAndSlowsAtTheEnd) {
    // From -1 to cell 4 is 5 steps, and two rounds of 16 cells make 37.
    EXPECT_EQ(huntSteps(-1, 4, false), 37);
    EXPECT_EQ(huntSteps(10, 2, true), 40);
    // From step 35 on, each delay grows by 0.07, from 0.09 to 0.37 at step 39.
    const float expected[] = {0.2f, 0.04f, 0.015f, 0.09f, 0.16f, 0.23f, 0.30f, 0.37f};
    const int steps[] = {0, 8, 20, 35, 36, 37, 38, 39};
    for (int index = 0; index < 8; ++index)
        EXPECT_NEAR(huntStepDelay(steps[index], 40, false), expected[index], 1e-5) << steps[index];
    EXPECT_FLOAT_EQ(huntStepDelay(0, 40, true), 0.015f);
}

TEST(TreasureRules, DoublesAndLampBurstsSetTheMultiplierOfTheNextPrize) {
    const Card coins{.pos = 1, .kind = Card::Kind::coins, .value = 300};
    const Card badges{.pos = 2, .kind = Card::Kind::reputation, .value = 300};
    const Card twice{.pos = 3, .type = Card::Type::nextDouble};
    const Card burst{.pos = 4, .type = Card::Type::lampBurst};
    uint16_t multiplier = 1;
    // Four doubles would make 16, but the multiplier stops at 8. The badges use it up, 8 * 300 =
    // 2400, so the coins count once.
    const Card hits[] = {twice, twice, twice, twice, badges, coins};
    const auto prizes = huntPrizes(hits, multiplier);
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0].multiplier, 8);
    EXPECT_EQ(prizes[0].reward(), (RewardTempleteValue{RewardKind::item, CurrencyItem::reputation, 2400}));
    EXPECT_EQ(prizes[1].multiplier, 1);
    // A double carries over to the next result; a lamp burst takes it back.
    const Card last[] = {twice};
    EXPECT_TRUE(huntPrizes(last, multiplier).empty());
    EXPECT_EQ(multiplier, 2);
    const Card burstThenCoins[] = {burst, coins};
    EXPECT_EQ(huntPrizes(burstThenCoins, multiplier).at(0).multiplier, 1);
    EXPECT_EQ((MultipliedPrize{Card{.kind = Card::Kind{9}}, 2}.reward().type), RewardKind::none);
}

TEST(TreasureRules, TheRingStopsOnAStepOfTheMultiplierThatCame) {
    EXPECT_EQ(ringStepsOf(5), std::vector<int>{10});
    EXPECT_EQ(ringStepsOf(3), (std::vector<int>{2, 11}));
    EXPECT_TRUE(ringStepsOf(7).empty());
    // Ring step z faces cell u once the ring rests at (u - z) * 30 degrees.
    EXPECT_FLOAT_EQ(ringTurn(0, 3, 10), 210);
    EXPECT_FLOAT_EQ(ringTurn(90, 11, 2), 180);
    EXPECT_FLOAT_EQ(pointerTurn(0, 4), 90);
    // 400 degrees counts as 40, and 360 - 40 = 320 more brings the pointer round to cell 1 at 0.
    EXPECT_FLOAT_EQ(pointerTurn(400, 1), 320);
}

}  // namespace
