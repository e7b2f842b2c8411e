// What the four raids do alike, under each one's ids.
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "tests/raids/RaidTest.h"
#include "tests/support/game/SandboxTest.h"

namespace {

// Each request is compared byte for byte, so the table also fixes the field widths. A karos mine
// takes one byte where a dragon island takes four, a replay id takes eight, and a text follows its
// length in two bytes. Selecting plane 0x104 sends just the low byte, 04.
TEST_F(RaidTest, RequestsHaveTheirIdsFieldsAndWaitBoxes) {
    // Names for the last column: whether the request puts up the wait box or lets the player go
    // on.
    constexpr bool waits = true, goesOn = false;
    const struct {
        std::function<void()> request;
        MessageId id;
        std::string fields;
        bool wait;
    } cases[] = {
        {[&] { karos.cs_carlos_sign(); }, 14801, "", waits},
        {[&] { karos.cs_carlos_plane_uplevel(); }, 14803, "", goesOn},
        {[&] { karos.cs_carlos_buy(); }, 14805, "", waits},
        {[&] { karos.cs_carlos_info(); }, 14807, "", goesOn},
        {[&] { karos.cs_carlos_war_base_info(); }, 14815, "", waits},
        {[&] { karos.cs_carlos_mine_detail(3); }, 14818, "03", waits},
        {[&] { karos.cs_carlos_self(); }, 14820, "", waits},
        {[&] { karos.cs_carlos_mov(3); }, 14822, "03", waits},
        {[&] { karos.cs_carlos_attack(7, 2, 3); }, 14824, "00000007 00000002 03", waits},
        {[&] { karos.cs_carlos_ownMine(3); }, 14826, "03", waits},
        {[&] { karos.cs_carlos_role_dtl(7, 2); }, 14829, "00000007 00000002", waits},
        {[&] { karos.cs_carlos_replay(9); }, 14831, "0000000000000009", waits},
        {[&] { karos.cs_carlos_mov_stop(); }, 14833, "", goesOn},
        {[&] { karos.cs_carlos_talk("go"); }, 14838, "0002 676f", waits},
        {[&] { karos.cs_carlos_get_talk(); }, 14839, "", goesOn},
        {[&] { karos.cs_carlos_get_rank(); }, 14841, "", waits},
        {[&] { karos.cs_carlos_reborn(); }, 14845, "", waits},
        {[&] { karos.cs_carlos_unrequest(); }, 14847, "", waits},
        {[&] { karos.cs_carlos_rank_list(KarosSeason::previous); }, 14849, "02", waits},
        {[&] { karos.cs_carlos_season_info(); }, 14852, "", waits},
        {[&] { karos.cs_carlos_plane_select(0x104); }, 14854, "04", goesOn},
        {[&] { karos.cs_carlos_plane_change_plane(9); }, 14897, "0000000000000009", waits},

        {[&] { dragon.cs_carlos_relic_sign(6); }, 14861, "06", waits},
        {[&] { dragon.cs_carlos_relic_info(); }, 14863, "", goesOn},
        {[&] { dragon.cs_carlos_relic_war_base_info(); }, 14865, "", waits},
        {[&] { dragon.cs_carlos_relic_mov(3); }, 14868, "00000003", waits},
        {[&] { dragon.cs_carlos_relic_mov_stop(); }, 14870, "", goesOn},
        {[&] { dragon.cs_carlos_relic_attack(3); }, 14872, "00000003", waits},
        {[&] { dragon.cs_carlos_relic_active(3); }, 14874, "00000003", waits},
        {[&] { dragon.cs_carlos_relic_open_reward_box(2); }, 14876, "02", waits},
        {[&] { dragon.cs_carlos_relic_buy(); }, 14879, "", waits},
        {[&] { dragon.cs_carlos_relic_unrequest(); }, 14881, "", waits},
        {[&] { dragon.cs_carlos_relic_self(); }, 14883, "", waits},
        {[&] { dragon.cs_carlos_relic_role_dtl(7, 2); }, 14885, "00000007 00000002", waits},
        {[&] { dragon.cs_carlos_relic_island_detail(3); }, 14889, "00000003", waits},
        {[&] { dragon.cs_carlos_relic_talk("go"); }, 14891, "0002 676f", waits},
        {[&] { dragon.cs_carlos_relic_get_talk(); }, 14892, "", goesOn},

        {[&] { galactica.cs_galatica_info(); }, 15501, "", goesOn},
        {[&] { galactica.cs_galatica_sign(); }, 15503, "", waits},
        {[&] { galactica.cs_galatica_buy(); }, 15505, "", waits},
        {[&] { galactica.cs_galatica_war_base_info(); }, 15518, "", goesOn},
        {[&] { galactica.cs_galatica_self(); }, 15520, "", goesOn},
        {[&] { galactica.cs_galatica_mov(3); }, 15522, "03", goesOn},
        {[&] { galactica.cs_galatica_attack(7, 2, 3); }, 15524, "00000007 00000002 03", waits},
        {[&] { galactica.cs_galatica_dtl(7, 2); }, 15529, "00000007 00000002", waits},
        {[&] { galactica.cs_galatica_replay(9); }, 15531, "0000000000000009", waits},
        {[&] { galactica.cs_galatica_mov_stop(); }, 15533, "", goesOn},
        {[&] { galactica.cs_galatica_talk("go"); }, 15538, "0002 676f", goesOn},
        {[&] { galactica.cs_galatica_get_talk(); }, 15539, "", goesOn},
        {[&] { galactica.cs_galatica_get_rank(); }, 15541, "", goesOn},
        {[&] { galactica.cs_galatica_reborn(); }, 15545, "", waits},
        {[&] { galactica.cs_galatica_unrequest(); }, 15547, "", waits},
        {[&] { galactica.cs_galatica_mov_in(3); }, 15549, "03", waits},

        {[&] { twins.cs_twins_info(); }, 15401, "", goesOn},
        {[&] { twins.cs_twins_sign(4); }, 15403, "04", waits},
        {[&] { twins.cs_twins_buy(); }, 15405, "", waits},
        {[&] { twins.cs_twins_unrequest(); }, 15416, "", waits},
        {[&] { twins.cs_twins_war_base_info(); }, 15418, "", waits},
        {[&] { twins.cs_twins_self(); }, 15420, "", waits},
        {[&] { twins.cs_twins_mov(3); }, 15422, "03", waits},
        {[&] { twins.cs_twins_attack(3); }, 15424, "03", waits},
        {[&] { twins.cs_twins_role_dtl(7, 2); }, 15429, "00000007 00000002", waits},
        {[&] { twins.cs_twins_mov_stop(); }, 15433, "", goesOn},
        {[&] { twins.cs_twins_talk("go"); }, 15438, "0002 676f", waits},
        {[&] { twins.cs_twins_get_talk(); }, 15439, "", goesOn},
        {[&] { twins.cs_twins_get_rank(); }, 15441, "", goesOn},
        {[&] { twins.cs_twins_open_reward_box(1); }, 15446, "01", waits},

        {[&] { match.cs_match_room_ready(0x10000005); }, 21009, "10000005", waits},
        {[&] { match.cs_match_room_exit(0x10000005); }, 21011, "10000005", waits},
    };
    for (const auto& [request, id, fields, wait] : cases) {
        // Takes away the box that an earlier request left, so that the check below speaks of this
        // request alone.
        Zan_Message::removeALLMessage();
        request();
        // The id is written as four hex digits, so 14818 with mine 3 becomes "39e2 03". With no
        // fields the expected string still ends in the space.
        EXPECT_EQ(sentHex(), fmt::format("{:04x} {}", id, fields));
        EXPECT_EQ(isWaiting(), wait) << id;
    }
}

// Result codes do not mean the same in each raid: 00 signs the player up for karos, while for
// dragon it is 01 that signs and 00 changes nothing. A new code has to be checked against its own
// raid's rows.
TEST_F(RaidTest, SignAndLeaveResultsSetTheFlagAndTellWhy) {
    // What a result does to the sign flag: sets it, clears it or leaves it as it was.
    enum Effect { signs, clears, keeps };
    const struct {
        RaidManager& raid;
        MessageId id;
        std::string fields;
        Effect effect;
        // An empty text means that no toast is expected.
        std::string text;
    } cases[] = {
        {karos, 14802, "00 00000002", signs, getText("20000429")},
        {karos, 14802, "03 00000002", keeps, getText("20000392")},
        {karos, 14802, "06 00000002", keeps, getText("20000421")},
        {karos, 14802, "09 00000002", keeps, "10秒内只能进行1次匹配"},
        {karos, 14802, "ff 00000002", keeps, ""},
        {karos, 14848, "00", clears, getText("20000430")},
        {karos, 14848, "01", clears, ""},
        {karos, 14848, "02", keeps, ""},
        {dragon, 14862, "01", signs, getText("50000110")},
        {dragon, 14862, "00", keeps, ""},
        {dragon, 14862, "06", keeps, "已经报名"},
        {dragon, 14882, "00", clears, "您离开了巨龙遗迹的队列！"},
        {galactica, 15504, "00", signs, getText("20000516")},
        {galactica, 15504, "04", signs, getText("20000509")},
        {galactica, 15504, "03", clears, getText("20000513")},
        {galactica, 15504, "09", keeps, "10秒内只能进行1次匹配"},
        {galactica, 15548, "00", clears, getText("20000517")},
        {galactica, 15548, "01", keeps, ""},
        {twins, 15404, "00 00000002", signs, getText("20000525")},
        {twins, 15404, "01 00000000", signs, getText("20000390")},
        {twins, 15404, "04 00000002", signs, "重复报名"},
        {twins, 15404, "02", keeps, "钻石不够"},
        {twins, 15417, "00", clears, "您离开了双子的队列！"},
    };
    for (const auto& [raid, id, fields, effect, text] : cases) {
        // Each result is tried from both states of the flag. From one state alone, a result that
        // keeps the flag could not be told from one that happens to write the same value.
        for (const bool before : {false, true}) {
            raid.setIsSign(before);
            EXPECT_EQ(toastOf(id, fields), text) << id << " " << fields;
            // A kept flag must equal what was set just before; otherwise it must be true for signs
            // and false for clears.
            EXPECT_EQ(raid.getIsSign(), effect == keeps ? before : effect == signs) << id << " " << fields;
        }
    }
}

TEST_F(RaidTest, EveryResultHasItsText) {
    for (const RaidKind kind : raidKinds) {
        const RaidDescription& raid = RaidManager::of(kind).description();
        // Guards the pairing of kind and manager: a description filed under the wrong raid would
        // otherwise pass the loop below unnoticed.
        EXPECT_EQ(raid.kind, kind);
        for (const ResultTexts texts : {raid.signTexts, raid.buyFailures, raid.unrequestTexts}) {
            // Goes through the rows that the tables have and looks each one up by its code, so a
            // row whose text is missing fails here. A code without a row is not covered by this.
            for (const ResultText& row : texts) EXPECT_NE(resultText(texts, row.code), "");
        }
    }
}

// The rows of one raid form a sequence, as each reply builds on what the ones before it left.
// Moving or removing a row changes what the later ones must expect.
TEST_F(RaidTest, BattlesAndPurchasesFollowTheReplies) {
    const struct {
        RaidManager& raid;
        MessageId id;
        std::string fields;
        // The state after the step. A price of 0 stands where the list of prices has no further
        // entry. In karos the list is 10 and 20: nothing bought gives 10, one purchase gives 20
        // and two give 0. Twins starts with one purchase made, so it begins at 20.
        int battles, purchasesLeft, price;
        std::string text;
    } steps[] = {
        {karos, 14808, "0003 0000 0002 0004 0002 0000000a 00000014 00001388", 3, 2, 10},
        {karos, 14806, "00 0001 0001", 4, 1, 20},
        {karos, 14806, "02 0002 0000", 4, 0, 0, getText("20000409")},
        {karos, 14802, "05 00010005", 5, 0, 0, getText("20000420")},
        {karos, 14809, "0007", 7, 0, 0},
        {dragon, 14864, "0003 0000000a 00000002 01 0004 00 0000 0000 0000", 3, 2, 10},
        {dragon, 14880, "00 ffff 0001 00000014", 4, 1, 20},
        {dragon, 14880, "01 ffff 0005 0000001e", 4, 5, 30, getText("20000408")},
        {dragon, 14887, "0007", 7, 5, 30},
        {galactica, 15502, "0003 0000 0002 0004 0002 0000000a 00000014 00001388", 3, 2, 10},
        {galactica, 15506, "00 0001 0001", 4, 1, 20},
        {galactica, 15506, "01", 4, 1, 20, getText("20000514")},
        {galactica, 15507, "0007", 7, 1, 20},
        {twins, 15402, "0003 0001 0002 ffff 0002 0000000a 00000014 00 01 0000 0000", 3, 2, 20},
        {twins, 15406, "00 0002 0001", 4, 1, 0},
        {twins, 15406, "07", 4, 1, 0, getText("20000409")},
        {twins, 15404, "04 00000002", 2, 1, 0, "重复报名"},
        {twins, 15404, "08 00000000", 2, 1, 0, "网络异常！"},
        {twins, 15407, "0007", 7, 1, 0},
    };
    for (const auto& [raid, id, fields, battles, purchasesLeft, price, text] : steps) {
        SCOPED_TRACE(fmt::format("{} {}", id, fields));
        // A failed purchase may still bring new numbers: dragon's 01 sets 5 purchases left at a
        // price of 30. Where the reply ends after the result, as with galactica's 01, the old
        // numbers stay.
        EXPECT_EQ(toastOf(id, fields), text);
        // The sign replies change the battles too. For karos 0x00010005 leaves 5, the low two
        // bytes, and for twins result 04 sets 2, while result 08 with a zero leaves that 2 alone.
        EXPECT_EQ(raid.getCanBattleTime(), battles);
        EXPECT_EQ(raid.getBuyLeft(), purchasesLeft);
        EXPECT_EQ(raid.getBuyNeedGold(), price);
    }
    // This comes from the last field of karos's information reply, 0x1388 = 5000. The replies that
    // followed must not have disturbed it.
    EXPECT_EQ(karos.getWinNeedRes(), 5000);
    EXPECT_EQ(karos.getPlaneLevel(), 4);
    EXPECT_EQ(dragon.getPlaneLevel(), 4);
}

TEST_F(RaidTest, EachRaidKeepsItsOwnChat) {
    // For each raid, the message that brings the whole chat and the one that brings a single new
    // line.
    const std::tuple<RaidManager&, MessageId, MessageId> raids[] = {
        {karos, 14840, 14843}, {dragon, 14893, 14894}, {galactica, 15540, 15543}, {twins, 15440, 15443}};
    for (const auto& [raid, list, line] : raids) {
        // This line comes before the list and must be gone once the list has arrived, since the
        // list replaces the lines instead of adding to them.
        receiveHex(line, "00000001 0001 78 0001 78 00");
        receiveHex(list, "0001 00000007 0001 41 0002 676f 00");
        // The count of 1 comes from the single line above; the list itself does not raise it.
        EXPECT_EQ(raid.getMessageCount(), 1);
        raid.setMessageCount(0);
        // A sender of 0 makes it a system line, and the last byte is its ext.
        receiveHex(line, "00000000 0001 41 0001 31 03");
        // Asserted, as the checks below index both lines: the one from the list and the system
        // line added after it.
        ASSERT_EQ(raid.talkLines().size(), 2u);
        EXPECT_EQ(raid.talkLines()[0].data, "go");
        EXPECT_TRUE(raid.talkLines()[1].isSystemLine());
        EXPECT_EQ(raid.talkLines()[1].ext, 3);
        EXPECT_EQ(raid.getMessageCount(), 1);
    }
}

// A war reply opens the war only when the raid was not in one already. The end message resets
// that, so the next reply may open it again.
TEST_F(RaidTest, AWarOpensOnceAndItsEndClearsTheFlags) {
    // Galactica, like karos, ends with two numbers, while dragon and twins end with a single byte.
    const struct {
        RaidManager& raid;
        std::function<void()> start;
        MessageId endId;
        std::string endFields;
    } wars[] = {
        {karos, [&] { receive(CarlosWarBaseInfoReply{.result = 1}); }, 14844, "0000 0000"},
        {dragon, [&] { receive(CarlosRelicWarBaseInfoReply{.result = 1}); }, 14888, "00"},
        {galactica, [&] { receive(GalaticaWarBaseInfoReply{.result = 1}); }, 15544, "0000 0000"},
        {twins, [&] { receive(TwinsWarBaseInfoReply{.result = 1}); }, 15444, "00"},
    };
    // The opening takes the wait box away.
    const auto opens = [&](const std::function<void()>& start) {
        start();
        Zan_Message::showWait();
        runSeconds(0.4f);
        EXPECT_TRUE(isWaiting());
        runSeconds(0.2f);
        return !isWaiting();
    };
    for (const auto& [raid, start, endId, endFields] : wars) {
        SCOPED_TRACE(endId);
        // Without a main scene the reply can set the flags but has nowhere to open the war. This
        // also clears away the scene that the previous raid's round added.
        scene()->removeChildByTag(Tag::mainScene);
        // Set by hand, so that the check after the start shows the reply clearing it.
        raid.setIsInReady(true);
        start();
        EXPECT_TRUE(raid.getIsSign() && raid.getIsInWar() && !raid.getIsInReady());
        addToScene(Tag::mainScene);
        // The scene is back, but the raid already counts as in the war, so a second reply does not
        // make up for the missed opening.
        EXPECT_FALSE(opens(start)) << "the war began while the main scene was away";

        receiveHex(endId, endFields);
        EXPECT_TRUE(raid.getIsEnd() && !raid.getIsSign() && !raid.getIsInWar());
        // After the end the same reply opens the war, and it must also drop the end flag, which is
        // checked next.
        EXPECT_TRUE(opens(start));
        EXPECT_FALSE(raid.getIsEnd());
        // A repeated reply within the same war must not open it a second time.
        EXPECT_FALSE(opens(start));
    }
}

// The role's level decides the highest difficulty that can be chosen, as an index from 0; -1 means
// that none is open yet.
TEST_F(RaidTest, DifficultiesOpenWithTheLevel) {
    // Each row is the level, then the highest index for dragon and for twins. At 44 nothing is
    // open, at 45 only dragon's first, and at 120 dragon reaches index 2 and twins index 1. Level
    // 300 gives dragon no more than 200 did.
    const std::array<int, 3> cases[] = {{44, -1, -1}, {45, 0, -1}, {60, 0, 0},
                                        {120, 2, 1},  {200, 5, 2}, {300, 5, 3}};
    // Created before the replies, so that it is there to take the level from them.
    Zan_RoleData::getInstance();
    for (const auto& [level, dragonHighest, twinsHighest] : cases) {
        RoleInfoReply role;
        role.level = static_cast<uint16_t>(level);
        receive(role);
        EXPECT_EQ(dragon.getCanChooseItem(), dragonHighest) << level;
        EXPECT_EQ(twins.getCanChooseItem(), twinsHighest) << level;
    }
    EXPECT_EQ(dragon.getLevelFromItem(5), 200);
    // Index 5 is dragon's last. An index past either end gives level 0 instead of reading outside
    // the table.
    EXPECT_EQ(dragon.getLevelFromItem(6), 0);
    EXPECT_EQ(dragon.getLevelFromItem(-1), 0);
}

// Runs against the sandbox's answers instead of hand-written replies, once for each profile listed
// at the end.
class RaidSandboxTest : public SandboxTest, public testing::WithParamInterface<sandbox::Profile> {};

TEST_P(RaidSandboxTest, AnswersWhatTheLoginAsks) {
    const bool veteran = connectAs(GetParam()).isVeteran();
    // Asked before the loop, whose settle calls leave time for the answer that the season check
    // below relies on.
    Vey_KarosManager::getInstance()->cs_carlos_season_info();
    for (const RaidKind kind : raidKinds) {
        RaidManager& raid = RaidManager::of(kind);
        raid.requestInfo();
        raid.requestWarBaseInfo();
        raid.requestTalk();
        // The requests only send. Without letting the answers arrive, the checks would read the
        // managers' state from before.
        settle();
        // Both profiles need battles left and a price above zero in each raid, and neither may
        // start inside a war.
        EXPECT_GT(raid.getCanBattleTime(), 0);
        EXPECT_GT(raid.getBuyNeedGold(), 0);
        EXPECT_FALSE(raid.getIsInWar());
    }
    const Vey_KarosManager& karos = *Vey_KarosManager::getInstance();
    EXPECT_GT(karos.getSeasonEndTime(), serverTime());
    // The plane level that the sandbox sends must exist in the local table, or no aircraft could
    // be looked up for it.
    EXPECT_TRUE(karos.getAirCraftTempleteByID(karos.getPlaneLevel()));
    // Only the veteran has a reward waiting, in dragon and in twins alike; the newcomer must see
    // none.
    EXPECT_EQ(Vey_DragonManager::getInstance()->isShowReward(), veteran);
    EXPECT_EQ(Vey_TwinsManager::getInstance()->isShowReward(), veteran);
}

// A new profile has to be listed here to be tested, and then has to meet all the checks above.
INSTANTIATE_TEST_SUITE_P(Players, RaidSandboxTest,
                         testing::Values(sandbox::Profile::newcomer, sandbox::Profile::veteran));

}  // namespace
