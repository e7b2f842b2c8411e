/*
 * Checks the event manager from both sides: requests are called and the bytes sent are compared,
 * and hex payloads are handed to receiveHex under a message id and the stored fields read through
 * events_. HuLao and NanMan use the same message offsets from two bases, 11200 and 12400, so
 * several tests run the same steps over both. Numbers in the payloads are big-endian, and the
 * spaces merely part the fields.
 */
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/ui/Zan_Message.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace testing;

class EventStagesTest : public GameTest {
protected:
    Zan_EventManager& manager_ = *Zan_EventManager::getInstance();
    EventStages& events_ = manager_.getEvenlist();
    Zan_EventData2& run_ = events_.huaRong;
};

TEST_F(EventStagesTest, Requests) {
    using M = Zan_EventManager;
    // The first four digits are the message id: 2BF2 is 11250 and 30A2 is 12450, so each NanMan
    // request lies 1200 above its HuLao twin.
    const std::pair<void (M::*)(), std::string_view> plain[] = {
        {&M::cs_hula_open_time, "2BF2"},
        {&M::cs_hula_open, "2BC1"},
        {&M::cs_hula_close, "2BC4"},
        {&M::cs_hula_last_info, "2BCB 00000000"},
        {&M::cs_hula_cur_info, "2BD0"},
        {&M::cs_hula_fight, "2BDF"},
        {&M::cs_hula_reborn, "2BE9"},
        {&M::cs_nanm_open_time, "30A2"},
        {&M::cs_nanm_open, "3071"},
        {&M::cs_nanm_close, "3074"},
        {&M::cs_nanm_last_info, "307B 00000000"},
        {&M::cs_nanm_cur_info, "3080"},
        {&M::cs_nanm_fight, "308F"},
        {&M::cs_nanm_reborn, "3099"},
        {&M::cs_hron_open_time, "2C60"},
        {&M::cs_hron_info, "2C25"},
        {&M::cs_hron_info_on, "2C28"},
        {&M::cs_hron_pass, "2C6F"},
        {&M::cs_hron_rank, "2C57"},
        {&M::cs_hron_succ_reward, "2C6A"},
    };
    for (const auto& [request, hex] : plain) {
        (manager_.*request)();
        EXPECT_EQ(sentHex(), hex);
    }
    const std::pair<void (M::*)(uint8_t), std::string_view> withChoice[] = {
        {&M::cs_hula_buff, "2BC5 03"},          {&M::cs_nanm_buff, "3075 03"},
        {&M::cs_hron_select, "2C6D 03"},        {&M::cs_hron_last_rank_list, "2C2F 03"},
        {&M::cs_hron_cur_rank_list, "2C31 03"}, {&M::cs_hron_buy, "2C39 03"},
        {&M::cs_hron_fight, "2C43 03"},
    };
    for (const auto& [request, hex] : withChoice) {
        (manager_.*request)(3);
        EXPECT_EQ(sentHex(), hex);
    }
}

TEST_F(EventStagesTest, OnlyHuLaosOpenStateEndsTheWait) {
    Zan_Message::showWait();
    // State 04 is the reward phase, 1BDA is 7130, and the hit points need more than 32 bits. A
    // flag byte of 01 means yes and 02 means no; buffNumYuanJun turns that yes into 100.
    receiveHex(12402, "04 00001BDA 0000000200000000 003C 01 000F 01 00001000 02");
    EXPECT_TRUE(isWaiting());
    const Zan_EventData& nanMan = events_.nanMan;
    EXPECT_EQ(std::tuple(nanMan.currentState, nanMan.gerTypeID, nanMan.boxStatus),
              std::tuple(NanManPhase::reward, 7130u, NanManBox::ready));
    EXPECT_EQ(
        std::tuple(nanMan.maxHp, nanMan.bossLevel, nanMan.isBuffed, nanMan.buffNum, nanMan.buffNumYuanJun),
        std::tuple(0x200000000u, 60, true, 15, 100));

    receiveHex(11202, "01 0000000000000064 0005 02 0000 02 00002000");
    EXPECT_FALSE(isWaiting());
    const Zan_EventData& huLao = events_.huLao;
    EXPECT_EQ(std::tuple(huLao.isOpen, huLao.isBuffed, huLao.buffNumYuanJun, huLao.beginTime),
              std::tuple(true, false, 0, 0x2000));
}

TEST_F(EventStagesTest, EachBossFollowsItsOwnMessages) {
    // The zero hit points expected at the start of the second round show that NanMan's messages,
    // received in the first, did not reach HuLao.
    for (const auto& [boss, base] : {std::pair{&events_.nanMan, 12400}, {&events_.huLao, 11200}}) {
        EXPECT_EQ(boss->curHp, 0u);
        receiveHex(base + 51, "00000123");
        receiveHex(base + 3, "0000000000000050 0000000000000014 00000007 00000400");
        EXPECT_EQ(std::tuple(boss->beginTime, boss->curHp, boss->curHarm, boss->curRank),
                  std::tuple(0x123, 80u, 20u, 7));
        receiveHex(base + 20, "0000000000000030");
        receiveHex(base + 24, "0023");
        receiveHex(base + 27, "0002");
        EXPECT_EQ(std::tuple(boss->curHp, boss->buffNum, boss->curRank), std::tuple(48u, 35, 2));

        // A first byte of 01 does not set the buff when 02 follows, and a reborn result of 02
        // leaves rebornTime at the 0x400 from base + 3. Further down, 03 01 sets the buff and a
        // result of 01 clears the time.
        receiveHex(base + 6, "01 02");
        receiveHex(base + 42, "02");
        EXPECT_EQ(std::tuple(boss->isBuffed, boss->rebornTime), std::tuple(false, 0x400));
        receiveHex(base + 6, "03 01");
        receiveHex(base + 42, "01");
        receiveHex(base + 44, "01 01");
        EXPECT_EQ(std::tuple(boss->isBuffed, boss->rebornTime, boss->buffNumYuanJun),
                  std::tuple(true, 0, 100));

        receiveHex(base + 18, "0001 0001 41 0000000000000009");
        EXPECT_THAT(boss->harmList, ElementsAre(FieldsAre("A", 9)));
        // A count of zero empties the list, so a new list replaces the old one.
        receiveHex(base + 18, "0000");
        EXPECT_THAT(boss->harmList, IsEmpty());
    }
    EXPECT_TRUE(logged("sc_nanm_reborn 2"));
}

TEST_F(EventStagesTest, OnlyNanMansReportsNameTheMonster) {
    // Holds 60, 437 and 1000, then a counted list of names with their harm, then a counted list of
    // bare names. A string is its two-byte length and its text, so 0001 41 is A.
    const std::string beaten = "003C 000001B5 00000000000003E8 0001 0001 41 0000000000000009 0001 0001 42";
    receiveHex(11213, beaten);
    receiveHex(12413, beaten + "00001BDA");
    const auto ranking = ElementsAre(FieldsAre("A", 9));
    EXPECT_THAT(events_.huLao.eventLastReport, FieldsAre(60, 437, 1000, 0, ranking, ElementsAre("B")));
    EXPECT_THAT(events_.nanMan.eventLastReport, FieldsAre(60, 437, 1000, 7130, ranking, ElementsAre("B")));

    // Both bosses get identical bytes, yet HuLao's report does not take up the trailing 7150. This
    // message has no field for the 1000, which stays from the report before, while both lists are
    // emptied.
    for (const MessageId id : {11214, 12414}) receiveHex(id, "003D 00000258 00001BEE");
    EXPECT_THAT(events_.huLao.eventLastReport, FieldsAre(61, 600, 1000, 0, IsEmpty(), IsEmpty()));
    EXPECT_THAT(events_.nanMan.eventLastReport, FieldsAre(61, 600, 1000, 7150, IsEmpty(), IsEmpty()));
}

TEST_F(EventStagesTest, OnlineFlags) {
    for (const auto* push : {"02 01", "01 02", "03"}) receiveHex(12501, push);
    EXPECT_TRUE(manager_.getIsNanMOnLine());
    EXPECT_FALSE(manager_.getIsHulaoOnLine());
}

TEST_F(EventStagesTest, APassRewardWaitsOnlyWhileHuaRongIsOpen) {
    const auto* running = "000B 0003 0007 00000028 006F 0070 0071 000A 02 01";
    // While a begin time is set, the 000A in the running message does not count as a waiting
    // reward. Message 11302 below puts beginTime back to 0, and the same bytes then give 10.
    receiveHex(11361, "00001000 02 01");
    receiveHex(11305, running);
    EXPECT_EQ(std::tuple(run_.curDungeonNum, run_.attackAdd, run_.hpAdd, run_.morale, run_.challengeTimes),
              std::tuple(11, 3, 7, 40u, 2));
    EXPECT_THAT(run_.dungeonIDs, ElementsAre(111, 112, 113));
    EXPECT_EQ(run_.isHaveSyccReward, 0);

    receiveHex(11302, "03 0009 04 00");
    EXPECT_EQ(std::tuple(run_.beginTime, run_.bestScore, run_.star, run_.isSelected),
              std::tuple(0, 9, 4, false));
    receiveHex(11305, running);
    // A result of 01 leaves the reward waiting; the 00 that follows, with the contents of the
    // reward, clears it.
    receiveHex(11371, "01");
    EXPECT_EQ(run_.isHaveSyccReward, 10);
    receiveHex(11371, "00 00000001 00000000 00000000 00000000 00000000 0000 0000");
    EXPECT_EQ(run_.isHaveSyccReward, 0);
}

TEST_F(EventStagesTest, HuaRongsRankingsAndPurchases) {
    receiveHex(11314, "02 0001 0001 41 001C 000F4241");
    // FFFF stands where 11314 has its row count, and no rows follow; the difficulty is kept all
    // the same. In 11341 it is read as a signed rank, -1.
    receiveHex(11312, "03 FFFF");
    receiveHex(11341, "000C FFFF");
    EXPECT_THAT(run_.todayList, ElementsAre(FieldsAre("A", 28, 1000001)));
    EXPECT_EQ(std::tuple(run_.curStar, run_.lastStar, run_.bestScore, run_.rank), std::tuple(2, 3, 12, -1));

    receiveHex(11322, "01 06 00000005 0003 000F");
    EXPECT_EQ(std::tuple(run_.morale, run_.attackAdd, run_.hpAdd), std::tuple(5u, 3, 15));
    Zan_Message::showWait(600);
    receiveHex(11322, "09");
    EXPECT_FALSE(isWaiting());

    // What a code means depends on its message: 04 is a finished challenge in 11322 but a lack of
    // diamonds in 12444.
    const std::tuple<MessageId, std::string, std::string> refusals[] = {{11322, "02", "勇气不足"},
                                                                        {11322, "04", "你已经结束挑战"},
                                                                        {11244, "03", "vip等级不足"},
                                                                        {12444, "04", "钻石不足"}};
    for (const auto& [id, result, text] : refusals) {
        receiveHex(id, result);
        EXPECT_THAT(boxText(), AllOf(HasSubstr("失败"), HasSubstr(text)));
    }
    EXPECT_EQ(run_.morale, 5u);
}

}  // namespace
