/*
 * Feeds hand-written reply bytes to one shared holder of a challenge's starting state and checks
 * what comes back. A reply that starts a battle yields a p_reward carrying the holder's level,
 * experience, energy and discovery, cut down after a defeat. A refusal yields no reward and shows
 * a toast, a box or nothing at all, depending on its code.
 */
#include "Common/text/Format.h"
#include "Game/battle/data/Zan_NetStructFight.h"
#include "Game/player/data/Zan_RoleData.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::FieldsAre;
using testing::HasSubstr;

class ChallengeTest : public GameTest {
protected:
    std::optional<p_reward> campaign(std::string_view hex) {
        return holder_.sc_battle_challenge(decoded<BattleChallengeReply>(bytesOf(hex)));
    }
    std::optional<p_reward> explore(std::string_view hex) {
        return holder_.sc_explore_challenge_encounter(decoded<ExploreChallengeReply>(bytesOf(hex)));
    }
    static auto snapshotOf(const std::optional<p_reward>& reward) {
        const p_reward& r = reward.value();
        return std::tuple(r.levelBefore, r.expBefore, r.energyBefore, r.discoveryBefore, r.callerValue,
                          r.stars);
    }
    void setTrainer(uint8_t vipLevel, uint16_t energyPurchases) {
        RoleInfoReply record;
        record.gold = 10'000;
        record.vipLevel = vipLevel;
        record.energy.buyTimes = energyPurchases;
        receive(record);
        // The result is dropped because the call is made to empty the list, so a later exact match
        // sees only what the test itself sends.
        sentIds();
    }

    Zan_RoleData* role_ = Zan_RoleData::getInstance();
    const Zan_NetStructFight holder_{12, 3400, "0100000001", 30, 8, 2, 5};
};

TEST_F(ChallengeTest, AVictoryKeepsTheSnapshotAndADefeatOnlyItsExperience) {
    // The last byte counts as stars only in a campaign reply: its 03 becomes 3, while the 02 that
    // ends the explore reply leaves stars at 0.
    EXPECT_THAT(snapshotOf(campaign("01 0005  0000 0000 01  0000  03")), FieldsAre(12, 3400, 30, 8, 2, 3));
    EXPECT_TRUE(logged("battle of kind 1, won"));
    EXPECT_THAT(snapshotOf(explore("01 0005  0000 0000 01  0000  02")), FieldsAre(12, 3400, 30, 8, 2, 0));

    EXPECT_THAT(snapshotOf(explore("01 0005  0000 0000 00  0000")), FieldsAre(-1, 3400, 0, 0, 2, 0));
    EXPECT_FALSE(role_->getPveHasFailed());
    EXPECT_THAT(snapshotOf(campaign("01 0005  0000 0000 02  0000  00")), FieldsAre(-1, 3400, 0, 0, 2, 0));
    EXPECT_TRUE(role_->getPveHasFailed());
}

TEST_F(ChallengeTest, MarksBossesByTheFirstSixFlags) {
    const sc_fight fight = holder_.sc_fight_request({});
    // Ten flags go in and six come out: the 1 in the second place is index 1, and the 1 in the
    // tenth is cut.
    EXPECT_EQ(fight.flags, "010000");
    EXPECT_TRUE(fight.isBoss(1));
    EXPECT_FALSE(fight.isBoss(6));
    EXPECT_EQ(Zan_NetStructFight().sc_fight_request({}).flags, "000000");
}

TEST_F(ChallengeTest, RefusalsSayWhy) {
    EXPECT_FALSE(campaign("09 0000") || explore("09 0000"));
    EXPECT_EQ(shownText(), "");
    // Codes differ between the two replies: 02 is the daily limit for a campaign, but missing
    // energy for an explore challenge.
    EXPECT_FALSE(campaign("02 0000"));
    EXPECT_EQ(toastText(), "此关卡已经达到今日的冒险上限");
    EXPECT_FALSE(campaign("04 0000"));
    EXPECT_THAT(boxText(), HasSubstr("训练师，您还不能决斗这个章节！"));
    EXPECT_FALSE(explore("04 0000"));
    EXPECT_EQ(toastText(), "该关卡未激活，请完成前面的关卡");
    EXPECT_EQ(boxText(), "");
    EXPECT_FALSE(logged("battle of kind"));
}

TEST_F(ChallengeTest, WithoutEnergyOffersWhatIsLeft) {
    setTrainer(8, 1);
    campaign("03 0000");
    const int left = role_->getNowBuyLimit(kBuyTimesType::energy) - 1;
    EXPECT_THAT(boxText(), HasSubstr(format("消耗%d钻石，来补充10点体力,您今天还可以购买 %d次。",
                                            role_->getNeedGold(), left)));
    tapButton("确定");
    EXPECT_THAT(sentIds(), testing::ElementsAre(10105));

    setTrainer(15, 200);
    explore("02 0000");
    EXPECT_THAT(boxText(), HasSubstr("充值成为更高级的VIP"));

    setTrainer(16, 200);
    explore("02 0000");
    EXPECT_EQ(toastText(), "今日的购买体力次数已经达到上限");
}

}  // namespace
