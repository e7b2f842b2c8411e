/*
 * Drives the bounty manager through its requests and the server's replies, and checks boss flags,
 * challenge counts, prices and messages. SetUp writes a small boss table, creates the manager and
 * sends it a full state that the tests start from. A fight or claim reply does not name its boss
 * or reward, so a test sends the request first.
 */
#include "Game/pve/data/Vey_BountyManager.h"
#include "Game/ui/Zan_Message.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace testing;

// No fighters, no actions, and the result.
const std::string wonFight = "0000 0000 01";
const std::string lostFight = "0000 0000 00";

class BountyTest : public GameTest {
protected:
    void SetUp() override {
        // Reward ids that are not their bosses' ids, and that two bosses share.
        writeTable("xml/bounty/bounty_dungeon.xml", R"(<r><bounty_dungeon dun_id="2">
            <boss id="1" rewardid="2"/><boss id="2" rewardid="7"/><boss id="3" rewardid="7"/></bounty_dungeon></r>)");
        // The table has to be written before this, so that the manager finds it.
        bounty_ = Vey_BountyManager::getInstance();
        setServerTime(1000);
        // The state reads: 5 challenges left, 1 bought, table 2. Bosses 1 to 3 follow with three
        // flags each: open, beaten, reward taken. Then come the prices 20 and 40, and the time 7D0
        // (2000) at which the state becomes stale.
        receiveHex(15304, "05 01 02  0003 0001 010100 0002 010000 0003 000000  0002 0014 0028  000007D0");
        sentIds();
    }

    Vey_BountyManager* bounty_ = nullptr;
};

TEST_F(BountyTest, RequestsAskForTheStateOnlyOnceItIsStale) {
    bounty_->cs_bounty_self_info();
    EXPECT_THAT(sentIds(), IsEmpty());
    setServerTime(2000);
    // Drops whatever the clock change itself sent, so only the four calls below are compared.
    sentIds();
    bounty_->cs_bounty_self_info();
    bounty_->cs_bounty_changllenge(258);
    bounty_->cs_bounty_buy_times();
    bounty_->cs_bounty_buy_get_reward(7);
    EXPECT_EQ(sentHex(), "3BC7 | 3BCA 0102 | 3BCC | 3BCE 0007");
    EXPECT_TRUE(isWaiting());
}

TEST_F(BountyTest, EveryFightCostsAChallengeAndOnlyAWinOpensTheNextBoss) {
    bounty_->cs_bounty_changllenge(2);
    // A lost fight leaves boss 3 closed but still uses up a challenge.
    receiveHex(15307, "01 0001" + lostFight);
    EXPECT_THAT(*bounty_->getUnitByID(3), FieldsAre(3, 0, 0, 0));
    bounty_->cs_bounty_changllenge(2);
    receiveHex(15307, "01 0001" + wonFight);
    EXPECT_THAT(*bounty_->getUnitByID(2), FieldsAre(2, 1, 1, 0));
    EXPECT_THAT(*bounty_->getUnitByID(3), FieldsAre(3, 1, 0, 0));
    EXPECT_TRUE(logged("battle of kind 16, won"));

    // Boss 99 does not exist, yet the fight counts: 5 - 3 = 2.
    bounty_->cs_bounty_changllenge(99);
    receiveHex(15307, "01 0001" + wonFight);
    EXPECT_EQ(bounty_->getRestTimes(), 2);
}

TEST_F(BountyTest, PurchasesClimbThePriceListToItsEnd) {
    // One purchase is already made, so the second price, 40, applies. After the next purchase the
    // list is used up and the price is 0.
    EXPECT_EQ(bounty_->getBuyNeed(), 40);
    receiveHex(15309, "01");
    EXPECT_EQ(bounty_->getRestTimes(), 6);
    EXPECT_EQ(bounty_->getBuyNeed(), 0);

    // Out-of-range input: 150 prices are cut to 100, a purchase count of -1 gives price 0, and the
    // unknown table 9 leaves no bosses.
    receive(
        BountySelfInfoReply{.allreadyBuyTimes = -1, .type = 9, .buyCosts = std::vector<uint16_t>(150, 5)});
    EXPECT_EQ(bounty_->getGoldLlistLength(), 100);
    EXPECT_EQ(bounty_->getBuyNeed(), 0);
    EXPECT_TRUE(bounty_->getUnitArray().empty());
}

TEST_F(BountyTest, AClaimMarksTheBossOfThatRewardAndListsEveryGain) {
    // Reward 2 belongs to boss 1, so boss 2 must stay unmarked although its id is 2.
    bounty_->cs_bounty_buy_get_reward(2);
    receiveHex(15311,
               "01 0001  00000000 0000000A 00000000 00000000 00000005 0001 FFFF 0001 00 0001 "
               "0001 0000 0001 0FAA");
    EXPECT_EQ(bounty_->getUnitByID(1)->isGetReward, 1);
    EXPECT_EQ(bounty_->getUnitByID(2)->isGetReward, 0);
    for (const std::string row : {"获得徽章*5", "获得训练师经验*10", "获得岩角羊*1"}) {
        // The gains may appear one after another, so each row is waited for.
        EXPECT_TRUE(runUntil([&] { return shownText().find(row) != row.npos; })) << row;
    }

    // Reward 7 is shared. The first claim marks boss 2 and the second marks boss 3, which the
    // check before each claim confirms.
    for (const int boss : {2, 3}) {
        EXPECT_EQ(bounty_->getUnitByID(boss)->isGetReward, 0);
        bounty_->cs_bounty_buy_get_reward(7);
        receiveHex(15311, "01 0000");
        EXPECT_EQ(bounty_->getUnitByID(boss)->isGetReward, 1);
    }
}

TEST_F(BountyTest, RefusalsEndTheWaitAndChangeNothing) {
    // Code 09 has no text of its own: the toast stays empty, but the wait must still end.
    const std::tuple<MessageId, std::string, std::string> refusals[] = {
        {15307, "09", ""},
        {15307, "02", "不能挑战这个关卡"},
        {15307, "03", "该boss已死"},
        {15307, "04", "没有挑战次数了"},
        {15309, "02", "消耗品不足"},
        {15309, "03", "购买次数已用尽"},
        {15311, "02", "已领取过奖励"},
        {15311, "03", "尚未通关"},
        {15311, "04", "没有关卡信息"},
    };
    for (const auto& [id, result, text] : refusals) {
        // A fight's refusal is told while the player waits for the fight.
        if (id == 15307) bounty_->cs_bounty_changllenge(2);
        Zan_Message::showWait();
        receiveHex(id, result);
        EXPECT_EQ(toastText(), text);
        EXPECT_FALSE(isWaiting());
    }
    EXPECT_EQ(bounty_->getRestTimes(), 5);
}

}  // namespace
