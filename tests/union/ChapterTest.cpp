/*
 * Feeds server messages, many of them as raw hex, to the chapter data and checks the counts,
 * rewards and choices it keeps. The message tests act on chapters_, so each message builds on the
 * state that the ones before it left. The last test looks up bosses in the configured tables
 * instead.
 */
#include "tests/union/UnionTest.h"

namespace {

using ChapterTest = UnionTest;
using State = UnionChapterRewardState;

// One reward as the messages carry it, nine coins. The spaces at both ends let it be joined
// between other fields.
const std::string nineCoins = " 00000009 00000000 00000000 00000000 00000000 0000 0000 ";

TEST_F(ChapterTest, AttacksAreCountedAndBought) {
    receiveHex(13729, "0001 00000002 00000003  00000001 00000032 00000005 00000001 00000000 01");
    EXPECT_TRUE(chapters_.getChapterDataByID(2)->isCurrent());
    EXPECT_EQ(chapters_.getBuyPrice(), 50u);
    receiveHex(13732, "00000002 0001 00000001 0000000000000064 0000000000000028");
    EXPECT_THAT(chapters_.getBossArray(), ElementsAre(FieldsAre(1, 100, 40)));

    // The second of each goes beyond what the client believed to be left.
    for (int i = 0; i < 2; ++i) {
        // One attack was left, so the second result must leave the unsigned count at 0 instead of
        // wrapping it round.
        receiveHex(13735, "01 0001 0000 0000 01 00" + nineCoins);
        EXPECT_EQ(chapters_.getAttackTimes(), 0u);
    }
    for (int i = 0; i < 2; ++i) {
        // The 4 is the new total, not an addition: the second reply leaves 4, not 8.
        receiveHex(13744, "01 00000004");
        EXPECT_EQ(chapters_.getAttackTimes(), 4u);
        EXPECT_EQ(chapters_.getBuyLeftTimes(), 0u);
    }

    // The chosen chapter waits for its reply. A result of 3 leaves the next chapter at 0, and a 1
    // then puts the 2 in force without another request.
    chapters_.cs_familyfight_select_instance(2);
    receiveHex(13737, "03");
    EXPECT_EQ(chapters_.getNextChapterID(), 0u);
    receiveHex(13737, "01");
    EXPECT_EQ(chapters_.getNextChapterID(), 2u);
}

TEST_F(ChapterTest, TheRewardsAndTheRankingAreRead) {
    receive(FamilyfightInstanceOpenStateReply{.haveReward = true});
    // A name is a 16-bit length and its bytes, so 0001 62 reads as "b".
    receiveHex(13739, "04 0001 000161 00000002" + nineCoins + "01" + nineCoins +
                          "0001 00000003 000162 00000004 0000000000000005");
    EXPECT_FALSE(chapters_.getHaveReward());
    EXPECT_EQ(chapters_.getRewardByIndex(2), (RewardTempleteValue{RewardKind::item, CurrencyItem::coins, 9}));
    EXPECT_FALSE(chapters_.getRewardByIndex(3));
    EXPECT_THAT(chapters_.getDamageArray(), ElementsAre(FieldsAre(3, "b", 4, 5)));

    receiveHex(13741, "01 0000 000003E8" + nineCoins + "01");
    EXPECT_EQ(toastText(), "获得：金币*9");
    receive(FamilyfightInstanceGetRewardResult{1, {.rewardInfo = {.gers = {{.typeID = 4010}}}}});
    EXPECT_EQ(toastText(), "获得：岩角羊*1");
}

TEST_F(ChapterTest, TheBoxAndTheExtraRewardAreTakenInEitherOrder) {
    // Index 1000 takes the extra reward and a small index such as 2 takes a box. Taking a box
    // where none is waiting changes nothing.
    const std::tuple<State, uint32_t, State> steps[] = {
        {State::bothWaiting, 1000, State::boxWaiting}, {State::boxWaiting, 2, State::bothTaken},
        {State::bothWaiting, 2, State::extraWaiting},  {State::extraWaiting, 1000, State::bothTaken},
        {State::extraWaiting, 2, State::extraWaiting}, {State::none, 2, State::none},
    };
    for (const auto& [before, index, after] : steps) {
        // Set anew for each step, because reaching bothTaken clears it.
        receive(FamilyfightInstanceOpenStateReply{.haveReward = true});
        receive(FamilyfightInstanceRewardInfoReply{before});
        receive(FamilyfightInstanceGetRewardResult{1, {.rewarsIndex = index}});
        EXPECT_EQ(chapters_.getWinReward(), after);
        EXPECT_EQ(chapters_.getHaveReward(), after != State::bothTaken);
    }
}

TEST_F(ChapterTest, BossesCountFromOne) {
    const auto& tables = *Zan_UnionChapterConfig::getInstance();
    // Number 4 is the last boss of the first chapter, so 0 and 5 lie just outside and give null,
    // as does the unknown chapter 99.
    EXPECT_EQ(tables.getBossDataByChapterIDAndIdex(1, 4), &tables.chapters()[0].bossArray.back());
    EXPECT_FALSE(tables.getBossDataByChapterIDAndIdex(1, 0));
    EXPECT_FALSE(tables.getBossDataByChapterIDAndIdex(1, 5));
    EXPECT_FALSE(tables.getBossDataByChapterIDAndIdex(99, 1));
}

}  // namespace
