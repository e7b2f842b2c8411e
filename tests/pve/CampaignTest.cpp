/*
 * Checks the campaign map's entrance, its chapters and their configuration against server replies.
 * The fixture first delivers a progress reply, which decides which chapters are unlocked and how
 * many stars they have. Tapping a chapter requests its data, and the reply then fills the chapter
 * for that date. The last test decodes the replies of the dungeon maps directly.
 */
#include "Game/player/Vey_FunctionManager.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/data/Vey_AbsolvedInterface.h"
#include "Game/pve/data/Vey_ChapterInterface.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace testing;

class CampaignTest : public GameTest {
protected:
    // The date matters: one, 31 and 366 days later differ from it in the day, the month and the
    // year respectively.
    static constexpr uint32_t tenthOfJanuary = 1'704'880'800;
    static constexpr uint32_t day = 86'400;

    CampaignTest() {
        setServerTime(tenthOfJanuary);
        // The easy campaign stands at dungeon 12 of chapter 2; chapter 1 is perfect and has two boxes taken.
        receiveHex(10202, "0001 01 000C 0002 0001  0001 0001  0002 0001 001E 0003 0001 0000 0000");
        sentIds();
    }

    // The chapter must exist in the configuration, because the looked-up pointer is dereferenced.
    static Vey_ChapterInterface& chapter(int id, int type = ChapterType::easy) {
        return *Vey_AbsolvedConfigure::getInstance()->getChapterInterface(id, type);
    }

    // Looked up before the constructor body runs, so the entrance is there when the first progress
    // arrives.
    Vey_AbsolvedInterface* campaign_ = findEntrance<Vey_AbsolvedInterface>();
};

TEST_F(CampaignTest, Requests) {
    campaign_->onLoadingScene();
    Vey_AbsolvedInterface::cs_battle_challenge(2, 1003);
    chapter(1).cs_battle_reset_dungeon(1, 7);
    chapter(1).cs_battle_star_reward(1, 4);
    send(BattleDungeonRaids{7});
    EXPECT_EQ(sentHex(), "27D9 | 27DE 02 03EB | 27EB 01 0007 | 27E9 0001 0004 | 27E6 0007");
    EXPECT_TRUE(isWaiting());
    // A challenge also stores its type and dungeon in static members.
    EXPECT_EQ(Vey_AbsolvedInterface::LastType, 2);
    EXPECT_EQ(Vey_AbsolvedInterface::LastDungeonID, 1003);
}

TEST_F(CampaignTest, EachProgressReplacesTheLast) {
    EXPECT_EQ(campaign_->getChapterProgressByType(1)->dungeonId, 12);
    // The reply names chapter 1 twice, first with 30 stars and mask 3, then with zeros. The first
    // entry is the one found.
    EXPECT_THAT(*campaign_->getChapterRewardState(1), FieldsAre(1, 30, 3));
    EXPECT_TRUE(chapter(1).complated());
    EXPECT_FALSE(chapter(2).complated());

    // This progress covers type 2 only, so the easy entry and the star states vanish instead of
    // being merged.
    receiveHex(10202, "0001 02 03E9 0065 0000  0000  0000");
    EXPECT_FALSE(campaign_->getChapterProgressByType(1));
    EXPECT_FALSE(campaign_->getChapterRewardState(1));
    EXPECT_TRUE(logged("not find chapter 1 reward state"));
}

TEST_F(CampaignTest, ALockedChapterIgnoresTheTap) {
    // Neither tap may send a request or change the last chapter looked at, which stays at -1.
    chapter(3).onEntryClicked(nullptr);
    chapter(101, ChapterType::hard).onEntryClicked(nullptr);
    EXPECT_THAT(sentIds(), IsEmpty());
    EXPECT_EQ(Vey_AbsolvedConfigure::getInstance()->getLastLookChapter(ChapterType::easy), -1);
}

TEST_F(CampaignTest, AChapterIsAskedForOncePerDate) {
    chapter(2).onEntryClicked(nullptr);
    EXPECT_EQ(sentHex(), "27DB 01 0002");
    EXPECT_TRUE(isWaiting());
    receiveHex(10204, "01 0002 00 0001 000B 0013 02 0001 000A 0004");
    EXPECT_FALSE(isWaiting());
    EXPECT_THAT(chapter(2).getBattleInfo()->dungeonInfoList, ElementsAre(FieldsAre(11, 19, 2, 1)));
    EXPECT_EQ(Vey_AbsolvedConfigure::getInstance()->getLastLookChapter(ChapterType::easy), 2);

    chapter(2).onEntryClicked(nullptr);
    // Other requests may go out on the second tap, but not 10203, since the data is already there
    // for this date.
    EXPECT_THAT(sentIds(), Not(Contains(10203)));
    // 31 days later is again a tenth and 366 days later is again the tenth of January, so
    // comparing only the day, or the day and month, would wrongly keep the data.
    for (const uint32_t daysLater : {1, 31, 366}) {
        setServerTime(tenthOfJanuary + daysLater * day);
        EXPECT_FALSE(chapter(2).hasRequestedData()) << daysLater;
    }
}

TEST_F(CampaignTest, AChapterWhoseReplyWasLostDoesNotTakeAnothersReply) {
    chapter(1).onEntryClicked(nullptr);
    chapter(2).onEntryClicked(nullptr);
    // This reply names chapter 1 but starts with 02 where the next starts with 01. Chapter 1 must
    // not take it, and chapter 2 must still receive its own.
    receiveHex(10204, "02 0001 00 0000 000A 0000");
    receiveHex(10204, "01 0002 00 0000 000A 0000");
    EXPECT_FALSE(chapter(1).getBattleInfo());
    EXPECT_TRUE(chapter(2).hasRequestedData());
}

TEST_F(CampaignTest, TheConfigurationEndsWithTheEntrance) {
    Vey_AbsolvedConfigure::getInstance();
    Vey_AbsolvedConfigure::setLastPos(-240, ChapterType::hard);
    EXPECT_EQ(Vey_AbsolvedConfigure::getLastPos(ChapterType::hard), -240);
    // Destroying the function manager ends the configuration as well.
    Vey_FunctionManager::destroyInstance();
    // A late write must not bring the configuration back: the position is ignored and reads as 0.
    Vey_AbsolvedConfigure::setLastPos(-10, ChapterType::hard);
    EXPECT_FALSE(Vey_AbsolvedConfigure::isAlive());
    EXPECT_EQ(Vey_AbsolvedConfigure::getLastPos(ChapterType::hard), 0);
}

TEST_F(CampaignTest, TheDungeonMapsReplies) {
    // Two sweeps with one reward: 64 is 100 coins, 32 is 50 experience, and the last field adds 5
    // extra. Drop 7922 is 31010 and 07DA is 2010.
    const auto sweep = decoded<BattleDungeonRaidsResult>(
        bytesOf("01 02 0001  00000064 00000032 0001 01 0000001E 00 00000000 0001 7922 0001 00 0002 "
                "0001 0000 0001 07DA 00000005"));
    EXPECT_EQ(sweep.sweeps, 2);
    const p_reward& reward = sweep.rewards.at(0);
    EXPECT_EQ(std::tuple(reward.coin, reward.roleExp, reward.extraExp), std::tuple(100u, 50u, 5u));
    EXPECT_THAT(reward.dropList(), ElementsAre(FightDrop{31010, 1, 0, 2}, FightDrop{2010, 1, 0, -1}));

    // Code 01 carries two numbers that go into the text, 0014 (20) diamonds and 2 times. Code 03
    // carries none.
    EXPECT_THAT(decoded<BattleFail>(bytesOf("01 0014 0002")).text(), ContainsRegex("20钻石.*2次"));
    EXPECT_THAT(decoded<BattleFail>(bytesOf("03")).text(), HasSubstr("明天再来"));
    EXPECT_THAT(decoded<BattleStarRewardResult>(bytesOf("04")).failureText(), HasSubstr("已经领取"));
    EXPECT_THAT(decoded<BattleResetDungeonResult>(bytesOf("05")).failureText(), HasSubstr("钻石不足"));
    // An unknown code gives an empty text.
    EXPECT_EQ(decoded<BattleResetDungeonResult>(bytesOf("06")).failureText(), "");
}

}  // namespace
