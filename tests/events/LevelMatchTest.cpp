#include "Game/events/Zan_LevelMatchManager.h"
#include "Game/events/view/levelMatch/Zan_LayerLevelMatch.h"
#include "Game/player/Vey_FunctionManager.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

struct LevelMatch : GameTest {
    Zan_LevelMatchManager& race = *findEntrance<Zan_LevelMatchManager>();

    /// Two leaders, 37 ranked, the player 7th; the race stops at 1000 and the entrance goes at 2000.
    void receiveRace(uint32_t ownPlace = 7) {
        receiveHex(11960,
                   "000003E8 000007D0 0002"
                   // Level 60, "AB", 50 coins and 3 diamonds, twice two of item 20011, monster 301 (rank 3,
                   // level 40, in the view's order of rank, level and template); a man.
                   " 0000000000002710 003C 01 000186A1 0002 4142"
                   "   00000032 00000000 00000000 00000003 00000000"
                   "   0002 4E2B 0001 00 0002 4E2B 0001 00 0002  0001 0003 0028 012D"
                   "   01 00 00000000"
                   // Level 58, "C", nothing to win.
                   " 0000000000000064 003A 02 000186A2 0001 43"
                   "   00000000 00000000 00000000 00000000 00000000 0000 0000"
                   "   02 00 00000000"
                   " 00000025 " +
                       fmt::format("{:08X}", ownPlace));
    }
};

TEST_F(LevelMatch, TheListIsDecodedWithEachPlacesRewardAsItCame) {
    receiveRace();
    ASSERT_EQ(race.getArray().size(), 2U);
    const Zan_LevelMatchUnit& first = race.getArray()[0];
    EXPECT_EQ(first.roleLevel, 60);
    EXPECT_EQ(first.roleID, 100001U);
    EXPECT_EQ(first.roleName, "AB");
    EXPECT_TRUE(first.isMale());
    // Amounts in their order, each item as it came, a monster once, whatever its level and rank.
    EXPECT_THAT(first.rewards(), ElementsAre(RewardTempleteValue{RewardKind::item, CurrencyItem::coins, 50},
                                             RewardTempleteValue{RewardKind::item, CurrencyItem::diamonds, 3},
                                             RewardTempleteValue{RewardKind::item, 20011, 2},
                                             RewardTempleteValue{RewardKind::item, 20011, 2},
                                             RewardTempleteValue{RewardKind::monster, 301, 1}));
    EXPECT_THAT(race.getArray()[1].rewards(), IsEmpty());
    EXPECT_EQ(race.getRankLengh(), 37U);
    EXPECT_EQ(race.getMyRank(), 7U);

    receiveHex(11963, "0000");
    EXPECT_THAT(race.getArray(), IsEmpty());
    EXPECT_EQ(race.getMyRank(), 7U);
}

TEST_F(LevelMatch, TheEntranceStaysUntilTheEndAndTheCountStopsWithTheRace) {
    setServerTime(990);
    receiveRace(0);
    EXPECT_TRUE(race.allowShow());
    auto* page = scene()->addChild(make<Zan_LayerLevelMatch>());
    runFrame();
    EXPECT_THAT(textIn(page), AllOf(HasSubstr("0天00时00分10秒"), HasSubstr(" 未上榜"), HasSubstr("37")));
    EXPECT_THAT(textIn(page), AllOf(HasSubstr("AB"), HasSubstr("60"), HasSubstr("C")));
    EXPECT_THAT(sentIds(), Contains(11959));

    runSeconds(11);
    EXPECT_THAT(textIn(page), HasSubstr("活动已结束"));
    EXPECT_TRUE(race.allowShow());
    setServerTime(2000);
    EXPECT_FALSE(race.allowShow());
}

}  // namespace
