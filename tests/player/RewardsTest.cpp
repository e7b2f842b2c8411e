/*
 * Decodes reward records, typed reward lists and chapter records from wire bytes and checks the
 * lists and grades derived from them. Plain amounts such as coins or experience are turned into
 * item ids from 20004 to 20008, so that they can stand beside real items and monsters. Each
 * listing has its own order and its own rules for what is merged or left out, and the tests fix
 * these exactly.
 */
#include "Game/player/data/Vey_BattleInfo.h"
#include "Game/player/data/Vey_RewardView.h"
#include "Game/player/data/Zan_RewardData.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Not;
using enum RewardKind;
using Value = RewardTempleteValue;
using RewardsTest = GameTest;

TEST_F(RewardsTest, ARewardRecordIsListedInThreeOrders) {
    // A piece of monster 4010, an item without a template, and monster 4010 itself.
    const auto reward =
        decoded<Zan_RewardData>(bytesOf("00000001 00000002 00000003 00000004 00000005 0002 84DA 0001 00 0006 "
                                        "0009 0001 00 0007 0001 0002 0003 0FAA"));
    // The five amounts are numbered 1 to 5 in wire order, so the counts show where each one lands:
    // 20007 holds the coins, 20005 the role's experience. The piece is item 34010, that is 30000 +
    // 4010.
    EXPECT_THAT(reward.convert2TemplateValueArray(),
                ElementsAre(Value{item, 20007, 1}, Value{item, 20005, 2}, Value{item, 20004, 3},
                            Value{item, 20008, 4}, Value{item, 20006, 5}, Value{item, 34010, 6},
                            Value{item, 9, 7}, Value{monster, 4010, 1}));
    // Here a monster is listed before the items and carries its bare id with no kind, so 4010 and
    // its piece 34010 differ only by number.
    EXPECT_THAT(reward.getAllItemsPropInfo(),
                ElementsAre(PropInfo{20007, 1}, PropInfo{20004, 3}, PropInfo{20005, 2}, PropInfo{20006, 5},
                            PropInfo{20008, 4}, PropInfo{4010, 1}, PropInfo{34010, 6}, PropInfo{9, 7}));
    const auto row = [](auto name, uint32_t count, bool isPiece = false) {
        return FieldsAre(Not(IsEmpty()), name, count, isPiece);
    };
    // Item 9 is left out here because it has no template to take a name from. The piece keeps its
    // count of 6 and is marked as a piece.
    EXPECT_THAT(reward.getAllItemsDetail(),
                ElementsAre(row("金币", 1), row("精灵经验", 3), row("训练师经验", 2), row("徽章", 5),
                            row("钻石", 4), row(testing::_, 6, true), row("岩角羊", 1)));
}

// Item 7 and monster 7 share an id but not a kind, so they stay apart: 2 + 3 = 5 items and two
// monsters.
TEST_F(RewardsTest, OnlyEntriesOfOneKindAndIdMerge) {
    const Zan_RewardData reward{
        .coin = 5,
        .items = {{.typeID = 7, .count = 2}, {.typeID = 7, .count = 3}, {.typeID = 20007, .count = 4}},
        .gers = {{.typeID = 7}, {.typeID = 7}}};
    EXPECT_THAT(
        reward.convert2TemplateValueArray({{item, 20007, 100}}),
        ElementsAre(Value{item, 20007, 104}, Value{item, 20007, 5}, Value{item, 7, 5}, Value{monster, 7, 2}));
}

TEST_F(RewardsTest, ATypedListPassesOverAnUnknownKind) {
    const auto list =
        decoded<Vey_RewardView>(bytesOf("0008 01 00000001 02 00000002 09 01020304 03 00000003 04 00000004 05 "
                                        "00000005 06 000C0005 07 0FAA0002"));
    // Each entry is a kind byte and four bytes of value, so kind 9 can be skipped without losing
    // the place. For kinds 6 and 7 the value splits into an id and a count: 000C0005 is item 12,
    // five times.
    EXPECT_THAT(list.values(),
                ElementsAre(Value{item, 20007, 1}, Value{item, 20008, 2}, Value{item, 20006, 3},
                            Value{item, 20005, 4}, Value{item, 20004, 5}, Value{item, 12, 5},
                            Value{monster, 4010, 2}));
    EXPECT_TRUE(logged("unkown reward type:9"));
    EXPECT_EQ(hexOf(TypedReward::monster(4010, 2)), "07 0FAA0002");
}

TEST_F(RewardsTest, AChaptersGradeCountsItsDungeons) {
    auto chapter = decoded<Vey_BattleInfo>(bytesOf("01 0002 00 0001 0065 000A 03 0001 0004 FFFF"));
    EXPECT_THAT(*chapter.queryDungeonInfoByDungeonId(101), FieldsAre(101, 10, 3, 1));
    // The last field is signed, so FFFF reads as -1.
    EXPECT_EQ(chapter.starRewarded, -1);

    // The sum of scores does not decide: 3, 3, 2, 1 and 3, 3, 3, 0 both make 9, yet they give 2
    // and 1. A missing fourth dungeon counts like an unbeaten one.
    const std::pair<std::vector<uint8_t>, int> grades[] = {
        {{3, 3, 3, 3}, 3}, {{3, 3, 2, 1}, 2}, {{3, 3, 3, 0}, 1}, {{3, 3, 3}, 1}, {{}, 1}};
    for (const auto& [scores, grade] : grades) {
        chapter.dungeonInfoList.clear();
        for (const uint8_t score : scores) chapter.dungeonInfoList.push_back({.bestScore = score});
        EXPECT_EQ(chapter.getBattleStar(), grade);
    }
    // The last case left the list empty, which alone gives 1, so the 3 comes from the perfect
    // flag.
    chapter.perfect = 1;
    EXPECT_EQ(chapter.getBattleStar(), 3);
}

}  // namespace
