/*
 * Feeds the horn manager single horns and recent lists and checks what it keeps for the two kinds,
 * little (1) and big (2). It holds the latest horns and an unread count per kind, and stores the
 * time of the last look and the opened red papers in the device settings. The setting keys carry
 * the player's uid, 7 here, so that players on one device stay apart.
 */
#include "Game/social/data/Zan_HornDataManager.h"
#include "engine/platform/Settings.h"
#include "tests/social/SocialTest.h"

namespace {

using enum HornKind;

class HornTest : public SocialTest {
protected:
    HornTest() { horns(); }

    static Zan_HornDataManager& horns() { return *Zan_HornDataManager::getInstance(); }
};

TEST_F(HornTest, Requests) {
    expectRequests({
        {[] { horns().onLoadingScene(); }, "38A8 01 | 38A8 02"},
        {[] { horns().cs_strumpt_message(big, 3, "A", true); }, "38A5 02 0003 0001 41 01"},
        {[] { horns().cs_trumpet_get_bonus(little, 9); }, "38AE 01 00000009"},
    });
}

TEST_F(HornTest, ReadsHornsAndRedPapers) {
    receiveHex(14503, "02 0003 0001 41 0032 0001 42 04 0000000100000005 00000006 00000008 02 00000009");
    EXPECT_THAT(*horns().getChatListByType(big),
                ElementsAre(FieldsAre(big, 3, "A", 50, "B", 4, 0x100000005, 6, 8, true, 9)));

    // Both replies end with the same paper: 0x64 = 100, 0x28 = 40, 5, 3, 7 and one receiver. The
    // refusal puts its result 04 before it; the other reply has none, so the paper's second field
    // is 0.
    const std::string paper = "00000064 00000028 0005 0003 00000007 0001 0002 00000008 0001 41 0000003C";
    const auto receivers = ElementsAre(FieldsAre(2, 8, "A", 60));
    EXPECT_THAT(decoded<TrumpetGetBonusFailed>(bytesOf("01 00000009 04" + paper)),
                FieldsAre(little, FieldsAre(9, 4, 100, 40, 5, 3, 7, receivers)));
    EXPECT_THAT(decoded<TrumpetGetBonusReply>(bytesOf("02 00000009 0000003C" + paper)),
                FieldsAre(big, 60, FieldsAre(9, 0, 100, 40, 5, 3, 7, receivers)));
}

TEST_F(HornTest, RefusalTexts) {
    for (const auto& [result, text] : std::map<uint8_t, std::string>{
             {2, getText("20000231")}, {4, getText("20000235")}, {6, getText("30000006")}}) {
        EXPECT_EQ(TrumpetMessageResult{result}.failureText(), text);
    }
}

TEST_F(HornTest, CountsWhatCameSinceThePlayerLastLooked) {
    const TrumpetRecentListReply list{little,
                                      {{.type = little, .time = 50}, {.type = little, .time = 51}, {}}};
    horns().setBigHornCount(4);
    receive(list);
    // No look has been recorded yet, and then no horn counts as new.
    EXPECT_EQ(horns().getLittleHornCount(), 0);

    horns().setRecordTime(little, 50);
    receive(list);
    // Only a time after the look counts: 51 does, 50 does not.
    EXPECT_EQ(horns().getLittleHornCount(), 1);
    EXPECT_EQ(horns().getBigHornCount(), 4);

    horns().setPaperOpened(big, 9);
    EXPECT_FALSE(horns().isPaperOpened(little, 9));
    EXPECT_TRUE(engine::settings().getBool("isPaperOpenedUid7Paper9Type2"));
    EXPECT_EQ(engine::settings().getInt("7HORN_SMALL_RECORD_TIME"), 50);
}

TEST_F(HornTest, ALongListKeepsEachChannelsLastHornsAndCountsEveryOne) {
    horns().setRecordTime(little, 100);
    horns().setBigHornCount(2);
    TrumpetRecentListReply list{little};
    for (uint32_t time = 1; time <= 160; ++time) {
        // Of 160 times every fourth is big, which makes 40 big and 120 little. Kind 9 is unknown
        // and must reach neither list.
        list.horns.push_back({.type = time % 4 == 0 ? big : little, .time = time});
        list.horns.push_back({.type = HornKind{9}, .time = time});
    }
    receive(list);
    const auto littleTimes = each(*horns().getChatListByType(little), &Zan_HornData::time);
    const auto bigTimes = each(*horns().getChatListByType(big), &Zan_HornData::time);
    ASSERT_EQ(littleTimes.size(), 50u);
    // The last 50 little horns run from 94 to 159: 66 times less the 16 multiples of 4.
    EXPECT_EQ(littleTimes.front(), 94u);
    EXPECT_EQ(littleTimes.back(), 159u);
    ASSERT_EQ(bigTimes.size(), 40u);
    EXPECT_EQ(bigTimes.front(), 4u);
    // The little horns after the last look (45 of them), and every big one in the little list.
    EXPECT_EQ(horns().getLittleHornCount(), 45);
    // The 40 from the list are added to the 2 set before.
    EXPECT_EQ(horns().getBigHornCount(), 42);
}

TEST_F(HornTest, ForgetsTheOpenedPapersThatALoginNoLongerLists) {
    engine::Settings& settings = engine::settings();
    for (const uint32_t paper : {1, 2, 3}) {
        horns().setPaperOpened(little, paper);
        horns().setPaperOpened(big, paper);
    }
    // Uid71 starts with Uid7, so a clean-up that matched only that much would remove this key as
    // well.
    settings.setBool("isPaperOpenedUid71Paper1Type1", true);  // Another player's, on this device.
    settings.setBool("7HORN_BIG_RECORD_TIME", true);

    // The list names little paper 2, so little papers 1 and 3 are forgotten; the big ones wait for
    // a list of their own kind.
    receive(TrumpetRecentListReply{little, {{.type = little, .paperID = 2}, {.type = little}}});
    EXPECT_THAT(settings.keysStartingWith("isPaperOpened"),
                ElementsAre("isPaperOpenedUid71Paper1Type1", "isPaperOpenedUid7Paper1Type2",
                            "isPaperOpenedUid7Paper2Type1", "isPaperOpenedUid7Paper2Type2",
                            "isPaperOpenedUid7Paper3Type2"));
    horns().setPaperOpened(little, 4);  // A paper pushed during the game.
    receive(TrumpetRecentListReply{big, {{.type = big, .paperID = 3}}});
    EXPECT_THAT(settings.keysStartingWith("isPaperOpenedUid7Paper"),
                ElementsAre("isPaperOpenedUid7Paper2Type1", "isPaperOpenedUid7Paper3Type2",
                            "isPaperOpenedUid7Paper4Type1"));
    EXPECT_TRUE(horns().isPaperOpened(big, 3));
    EXPECT_TRUE(settings.contains("7HORN_BIG_RECORD_TIME"));
}

TEST_F(HornTest, DropsOnlyTheEchoOfAnOwnPlainHorn) {
    const uint16_t here = horns().ownServer();
    // Own role, own server and no paper: dropped. The same role id from server 99 is another
    // player, and an own horn with a paper is kept.
    receive(TrumpetNew{{.type = big, .serverId = here, .roleID = self}});
    EXPECT_EQ(horns().getBigHornCount(), 0);

    receive(TrumpetNew{{.type = big, .serverId = here, .roleID = self, .paperID = 9}});
    for (int i = 0; i < 50; ++i) receive(TrumpetNew{{.type = big, .serverId = 99, .roleID = self}});
    // One with a paper and 50 from server 99 are counted, but the list keeps 50, so the oldest,
    // the one with paper 9, has gone.
    EXPECT_EQ(horns().getBigHornCount(), 51);
    EXPECT_EQ(each(*horns().getChatListByType(big), &Zan_HornData::paperID), std::vector<uint32_t>(50));
}

}  // namespace
