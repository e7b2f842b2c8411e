/*
 * Checks the world king feature from its messages up to its windows. The record tests decode bytes
 * written by hand, the rule tests call plain functions on a Vey_WorldKingInfo or on bare values,
 * and the text tests build records and compare the wording. The window tests need more: the
 * fixture sets up role, server and clock, openMain feeds in the info reply and opens the main
 * window, and each test then taps buttons and reads toasts, boxes or the bytes sent. Requests pile
 * up until sentIds() or sentHex() takes them, so tests clear them before the tap they measure.
 */
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/pvp/worldking/data/Vey_WorldKingInterface.h"
#include "Game/pvp/worldking/data/WorldKingRules.h"
#include "Game/pvp/worldking/view/Vey_LayerWorldKingMain.h"
#include "Game/pvp/worldking/view/WorldKingCells.h"
#include "Game/pvp/worldking/view/WorldKingDialogs.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Clock.h"

#include <utf8cpp/utf8.h>
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre;

// Role and server together make up the player's identity; the tests below use the same role id on
// another server as a stranger.
constexpr uint32_t selfID = 7;
constexpr int16_t selfServer = 5;

// protectedUntil is a server time in seconds. The default 0 lies in the past for any clock used
// here, so such a fighter can be attacked.
Vey_WorldKingFighter fighter(uint32_t roleID, int16_t server, uint32_t rank, uint32_t protectedUntil = 0) {
    Vey_WorldKingFighter one;
    one.roleID = roleID;
    one.serverID = server;
    one.rank = rank;
    one.roleName = format("选手%d", roleID);
    one.canBeAtkTime = protectedUntil;
    return one;
}

// The fields of one fighter, by hand: role 0x0102, power 0x3039, a man of title 2, head 0x0BB9, level 80,
// "狼", rank 12, server 3, strength 64 %, protected until 0x5F5E1000, a streak of 4.
constexpr std::string_view fighterBytes =
    "00000102 0000000000003039 01 02 00000BB9 0050 0003E78BBC 0000000C 0003 40 5F5E1000 0004";

TEST(WorldKingRecords, AFighterAndTheInfoReplyReadAsWritten) {
    const auto one = decoded<Vey_WorldKingFighter>(bytesOf(fighterBytes));
    EXPECT_EQ(one.roleID, 0x0102u);
    EXPECT_EQ(one.fightPower, 0x3039u);
    EXPECT_EQ(one.roleName, "狼");
    EXPECT_EQ(one.rank, 12u);
    EXPECT_EQ(one.serverID, 3);
    EXPECT_EQ(one.hpPercent, 64);
    EXPECT_EQ(one.canBeAtkTime, 0x5F5E1000u);
    EXPECT_EQ(one.killContinuousNum, 4);
    // Writing the decoded fighter must give back the same text, which checks the encoder and the
    // order of the fields in both directions.
    EXPECT_EQ(hexOf(one), fighterBytes);

    // Stage 2 until 0x10, group 3, signed, 4 fights, one fighter, then reset, price and groups.
    const auto info = decoded<WorldKingInfoReply>(bytesOf(
        std::string("02 00000010 03 01 04 0001 ") + std::string(fighterBytes) + " 00000020 0014 05 0A 0004"));
    EXPECT_EQ(info.isOpen, 2);
    EXPECT_EQ(info.groupID, 3);
    ASSERT_EQ(info.fighters.size(), 1u);
    // The numbers behind the fighter are hex: 0014 is 20 gold for the reset, 05 the total of
    // fights, 0A a price of 10 and 0004 the number of groups. They come out right only if the
    // fighter before them was read to its exact length.
    EXPECT_EQ(info.resetNeedGold, 20);
    EXPECT_EQ(info.totalTimes, 5);
    EXPECT_EQ(info.price, 10);
    EXPECT_EQ(info.groupNum, 4);
    // A count of 32768 or more stands for no fighter.
    EXPECT_TRUE(decoded<WorldKingFightersUpdate>(bytesOf("8000")).fighters.empty());
}

TEST(WorldKingRecords, ABattlefieldRecordAndAFightReplyReadAsWritten) {
    // A streak of 3 ended by the defender "鹿" over "狐": 9 kills, replay 0x77, at 0x1000, coins 20007 x 500
    // and goods 30001 x 2.
    const auto record = decoded<Vey_WorldKingRecord2Data>(
        bytesOf("01 00 0003 E78B90 0003 E9B9BF 0003 0009 0000000000000077 00001000"
                "0001 4E27 000001F4  0001 7531 00000002"));
    // winIsAtk is 0, so the defender won, yet the names stay in the order of the message: attacker
    // first. 4E27 is 20007 and 01F4 is 500.
    EXPECT_THAT(std::tuple(record.type, record.winIsAtk, record.atkName, record.defName,
                           record.muiltKillCount, record.killCount, record.replayUID, record.timestamp),
                testing::FieldsAre(1, 0, "狐", "鹿", 3, 9, 0x77u, 0x1000u));
    ASSERT_EQ(record.coins.size(), 1u);
    EXPECT_EQ(record.coins[0].amount, 500u);
    ASSERT_EQ(record.goods.size(), 1u);
    EXPECT_EQ(record.goods[0].id, 30001);

    // Fought once, an empty fight that the attacker won, new rank 17, 2000 reputation, one fighter, the
    // player's streak 4 after it and the beaten defender's 5.
    const auto reply = decoded<WorldKingFightResult>(
        bytesOf("01 0001  0000 0000 01  0011 000007D0  0001 " + std::string(fighterBytes) + "  0004 0005"));
    // The leading 01 is the result that lets the rest follow. Of the rest, 0011 is rank 17 and
    // 07D0 is 2000 reputation.
    EXPECT_EQ(reply.fightCount, 1);
    EXPECT_TRUE(reply.fight.won());
    EXPECT_EQ(reply.newRank, 17);
    EXPECT_EQ(reply.reputation, 2000u);
    ASSERT_EQ(reply.fighters.size(), 1u);
    EXPECT_EQ(reply.fighters[0].killContinuousNum, 4);
    EXPECT_EQ(reply.streak, 4);
    EXPECT_EQ(reply.endedStreak, 5);
    // A refusal is its result alone.
    EXPECT_EQ(decoded<WorldKingFightResult>(bytesOf("07")).result, 7);
}

TEST(WorldKingRules, TheOwnEntryIsTheRoleOnThisServerAndSixAreKept) {
    Vey_WorldKingInfo info;
    adoptFighters(info, {fighter(selfID, 2, 3, 50), fighter(9, 1, 4)}, selfID, selfServer);
    EXPECT_EQ(info.myRank, -1) << "the same role on another server is someone else";
    // The player stands last of eight, behind the six that are kept. Rank and protection must
    // therefore be read from the whole list before it is cut.
    WorldKingFighters eight;
    for (uint32_t n = 0; n < 7; ++n) eight.push_back(fighter(100 + n, 1, n + 1));
    eight.push_back(fighter(selfID, selfServer, 8, 900));
    adoptFighters(info, eight, selfID, selfServer);
    EXPECT_EQ(info.fighters.size(), worldKingFighterCells);
    EXPECT_EQ(info.myRank, 8) << "read past the sixth";
    EXPECT_EQ(info.canAtkTime, 900u);
    // An empty list clears the fighters but says nothing about the player, so the rank 8 and the
    // time 900 remain.
    adoptFighters(info, {}, selfID, selfServer);
    EXPECT_TRUE(info.fighters.empty());
    EXPECT_EQ(info.myRank, 8);
    EXPECT_EQ(info.canAtkTime, 900u);
}

TEST(WorldKingRules, StageReplies) {
    Vey_WorldKingInfo info;
    // The steps share one info, so their order matters. The first 0 follows stage 3 and raises
    // toCloseFlag; the second 0 follows a 0 and drops it again. Stage 1 clears the finals and
    // stage 3 starts them.
    const struct {
        int8_t stage;
        FinalsStep finals;
        bool toClose;
    } steps[] = {{1, FinalsStep::clear, false},
                 {3, FinalsStep::start, false},
                 {0, FinalsStep::none, true},
                 {0, FinalsStep::none, false},
                 {2, FinalsStep::none, false}};
    for (const auto& [stage, finals, toClose] : steps) {
        EXPECT_EQ(applyStage(info, stage), finals) << int{stage};
        EXPECT_EQ(info.toCloseFlag, toClose) << int{stage};
        EXPECT_EQ(info.isOpen, stage);
        EXPECT_EQ(info.currentStatus, stage);
    }
}

TEST(WorldKingRules, StakesFightTextsAndColours) {
    // There are six slots whatever the server sends: a short list leaves zeros behind it and a
    // long one is cut after the sixth.
    std::array<uint32_t, 6> slots{};
    adoptStakes(slots, {100, 200});
    EXPECT_THAT(slots, ElementsAre(100, 200, 0, 0, 0, 0));
    adoptStakes(slots, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_THAT(slots, ElementsAre(1, 2, 3, 4, 5, 6));

    EXPECT_EQ(fightFailureTextId(0), "10000125");
    EXPECT_EQ(fightFailureTextId(18), "10000125");
    // The codes 2 and 17 both fit 10000135 plus the code, giving 10000137 and 10000152. Just
    // outside, 18 falls back to the general text 10000125, as does 0.
    EXPECT_EQ(fightFailureTextId(2), "10000137");
    EXPECT_EQ(fightFailureTextId(17), "10000152");
    EXPECT_EQ(fightFailureTextId(255), "10000125") << "a code past 127 is refused like any other";

    EXPECT_TRUE(streakDigits(1, 26).empty()) << "a streak of one plays nothing";
    // The digits come from the units upwards, each one width further left: for 12 the 2 stands at
    // 0 and the 1 at -26.
    EXPECT_THAT(streakDigits(12, 26), ElementsAre(std::pair{'2', 0.f}, std::pair{'1', -26.f}));

    // The limits belong to the upper colour: blue from 50, yellow from 10 to 49, red below 10.
    EXPECT_EQ(strengthColor(50), (Color{0, 0, 255}));
    EXPECT_EQ(strengthColor(49), (Color{255, 255, 0}));
    EXPECT_EQ(strengthColor(10), (Color{255, 255, 0}));
    EXPECT_EQ(strengthColor(9), (Color{255, 0, 0}));
    // Rank 0 means not ranked and gets its own wording, not the number.
    EXPECT_EQ(ownPlaceText(0), "我的排名:未入榜");
    EXPECT_EQ(ownPlaceText(12), "我的排名:12");
}

TEST(WorldKingRules, TheGuessOffersEveryStakeOnceAndThenOnlyTheOneTaken) {
    const std::array<uint32_t, 6> stakes{100, 200, 500, 100, 200, 500};
    // With no guesses on either side the shares are 0 and 0, where a plain division by the total
    // would be 0 by 0. One against three gives 25 and 75.
    EXPECT_EQ(guessShares(0, 0), std::make_pair(0.f, 0.f));
    EXPECT_EQ(guessShares(1, 3), std::make_pair(25.f, 75.f));
    EXPECT_THAT(guessButtons(0, false, stakes, 2), ElementsAre(true, true, true, true, true, true));
    // The six stakes are two sides of three, and the same amounts appear on both. With true the
    // 200 is sought in the second half, so index 4 lights up and not index 1.
    EXPECT_THAT(guessButtons(200, true, stakes, 2), ElementsAre(false, false, false, false, true, false));
    EXPECT_THAT(guessButtons(0, false, stakes, WorldKingStage::closed),
                ElementsAre(false, false, false, false, false, false));
}

class WorldKingTexts : public WidgetTest {};

TEST_F(WorldKingTexts, RecordsNameTheirPlayersAsPlainTextAndTheTitleHeld) {
    // The name contains markup on purpose: it must reach the player as text and not take effect as
    // a tag.
    Vey_WorldKingRecord2Data streak{.type = 0, .atkName = "<b>狐</b>", .defName = "鹿", .muiltKillCount = 2};
    EXPECT_EQ(recordRichText(streak), "") << "without a coin entry 20007, no text";
    // Two entries have the id 20007. The first, with amount 0, decides and gives template 1105;
    // further down, with 900 alone and a streak of 7, the template is 1107.
    streak.coins = {{20007, 0}, {20007, 900}};
    const std::optional<BattlefieldRecordText> text = battlefieldRecordText(streak);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->templateID, 1105) << "a repeated entry counts with its first amount";
    // A streak of 2 reaches no title, so a fixed text for an unknown title takes its place. The 7
    // used further down does have one.
    EXPECT_EQ(text->title, "未知称号");
    const std::string rich = recordRichText(streak);
    EXPECT_THAT(rich, testing::HasSubstr("未知称号"));
    EXPECT_THAT(rich, testing::Not(testing::HasSubstr("<b>")));
    EXPECT_THAT(rich, testing::HasSubstr("<prop")) << "the template's braces are brackets";

    // A text past 511 bytes is cut there, at the start of a character, wherever the characters fall.
    for (const std::string shift : {"", "a", "ab"}) {
        Vey_WorldKingRecord2Data longNames = streak;
        longNames.atkName = shift;
        // 狐 takes three bytes in UTF-8, so each name has at least 300 and the two together pass
        // the limit. The shifts of 0, 1 and 2 bytes move the characters against the cut, so that
        // it also falls inside one.
        for (int n = 0; n < 100; ++n) longNames.atkName += "狐";
        longNames.defName = longNames.atkName;
        const std::string cut = recordRichText(longNames);
        EXPECT_LE(cut.size(), 511u);
        // Stepping back to the start of a three-byte character costs two bytes at most, hence 509
        // to 511.
        EXPECT_GE(cut.size(), 509u);
        EXPECT_TRUE(utf8::is_valid(cut.begin(), cut.end())) << "no half character at the end";
    }

    streak.muiltKillCount = 7;
    streak.coins = {{20007, 900}};
    EXPECT_EQ(battlefieldRecordText(streak)->templateID, 1107);
    EXPECT_EQ(battlefieldRecordText(streak)->title, "势如破竹");
    // Type 1 with the same streak and coins changes only the template, from 1107 to 1108.
    streak.type = 1;
    EXPECT_EQ(battlefieldRecordText(streak)->templateID, 1108);

    // Pairs the side the player was on with the outcome. The last row shows that an atkOrDef other
    // than 1 is treated like 0: 2 with a win gives 1103 as well.
    const struct {
        int8_t atkOrDef, isWin;
        int id;
    } own[] = {{1, 0, 1101}, {1, 1, 1102}, {0, 1, 1103}, {0, 0, 1104}, {2, 1, 1103}};
    for (const auto& [atkOrDef, isWin, id] : own)
        EXPECT_EQ(ownRecordTemplate({.atkOrDef = atkOrDef, .isWin = isWin}), id) << int{atkOrDef};

    // With atkOrDef 0 the enemy's name comes first and the player's own second.
    EXPECT_EQ(replayNames(Vey_WorldKingRecordData{.atkOrDef = 0, .enemyName = "鹿"}, "我"),
              std::make_pair(std::string("鹿"), std::string("我")));
    // With winIsAtk 0 the defender's name is put first, the reverse of the order in the record.
    EXPECT_EQ(replayNames(Vey_WorldKingRecord2Data{.winIsAtk = 0, .atkName = "甲", .defName = "乙"}),
              std::make_pair(std::string("乙"), std::string("甲")));
}

TEST_F(WorldKingTexts, ARecordSaysHowLongAgoItWas) {
    const std::tm midnight{.tm_mday = 10, .tm_mon = 5, .tm_year = 126};
    // Builds a time from local midnight plus minutes, so the day boundary is where the code under
    // test sees it in any time zone. Minus one minute is 23:59 of the day before.
    const auto at = [&](int minutes) {
        std::tm time = midnight;
        time.tm_min = minutes;
        return static_cast<uint32_t>(engine::fromLocalTime(time));
    };
    // 30 hours hold one full day, so the text says 1, although 18:00 two calendar days earlier is
    // meant.
    EXPECT_EQ(recordTimeText(at(0) - 30 * 3600, at(0)), format(getText("20000214"), 1));
    // Only eleven minutes apart, but midnight lies between them, so this is a different text from
    // the nine minutes within one day below.
    EXPECT_EQ(recordTimeText(at(-1), at(10)), getText("20000213"));
    EXPECT_EQ(recordTimeText(at(1), at(10)), getText("20000212"));
}

class WorldKingWindowsTest : public WidgetTest {
protected:
    // The tests lean on these values: 29 gold is one short of a cost of 30, and the clock at
    // 100000 stands just before the times they set. The role data is created first, so that it is
    // there when the role reply arrives. sentIds() then drops whatever was requested on the way.
    WorldKingWindowsTest() {
        setScreen({640, 960});
        Zan_RoleData::getInstance();
        receive(RoleInfoReply{{.uid = selfID, .name = "云雀", .level = 80, .coin = 150, .gold = 29}});
        Zan_ServerList::m_nSelectServerid = selfServer;
        setServerTime(100000);
        sentIds();
    }

    static Vey_WorldKingInterface& king() { return *findEntrance<Vey_WorldKingInterface>(); }

    // The first reply is there before the window exists, so the window has data to open with; the
    // second answers the request it makes on opening. The last sentIds() leaves the record of
    // requests empty for the test.
    Vey_LayerWorldKingMain* openMain(int8_t stage, WorldKingFighters fighters) {
        king().setDirection(WorldKingDirection::refresh);
        const WorldKingInfoReply info{.isOpen = stage,
                                      .groupID = 2,
                                      .signFlag = 1,
                                      .leftTimes = 3,
                                      .fighters = std::move(fighters),
                                      .resetNeedGold = 20,
                                      .totalTimes = 5,
                                      .price = 3,
                                      .groupNum = 4};
        receive(info);
        auto* main = dynamic_cast<Vey_LayerWorldKingMain*>(show(king().createFunctionDialog()));
        // The window asks again as it opens.
        receive(info);
        runFrames(2);
        sentIds();
        return main;
    }

    static WorldKingFighters seven() {
        WorldKingFighters all;
        for (uint32_t n = 1; n <= 7; ++n) all.push_back(fighter(100 + n, 1, n));
        return all;
    }

    // Counts fighter cells at any depth. It looks only at a cell's own visible flag, so a cell
    // under a hidden parent still counts, and it does not search inside a cell.
    static int visibleCells(const Node* node) {
        int count = 0;
        for (Node* child : node->getChildren()) {
            auto* cell = dynamic_cast<Vey_NodeWorldKingFighter*>(child);
            count += cell ? int{cell->isVisible()} : visibleCells(child);
        }
        return count;
    }
};

TEST_F(WorldKingWindowsTest, SixCellsAtMostAndFiveInTheFinals) {
    Vey_LayerWorldKingMain* main = openMain(2, seven());
    EXPECT_EQ(visibleCells(main), 6);
    receive(WorldKingFightersUpdate{seven()});
    // The finals arrive while the window is open. The same seven fighters are sent again
    // afterwards, because the limit falls from six to five only in the new stage.
    receive(WorldKingStageReply{WorldKingStage::finals});
    receive(WorldKingFightersUpdate{seven()});
    runFrames(2);
    EXPECT_EQ(visibleCells(main), 5);
}

TEST_F(WorldKingWindowsTest, RefusedFightsSayWhyAndAnEmptyRankPageKeepsItsPlace) {
    openMain(2, seven());
    // 0, 18 and 200 have no text of their own and share the general one. 200 does not fit a signed
    // byte, so it must not be taken for a valid negative code.
    for (const auto& [code, text] :
         {std::pair{0, "10000125"}, {18, "10000125"}, {2, "10000137"}, {200, "10000125"}}) {
        receive(WorldKingFightResult{.result = static_cast<uint8_t>(code)});
        EXPECT_EQ(toastText(), getText(text)) << code;
    }
    tapButton("onPage1Clicked");
    Vey_WorldKingKillRank page;
    // Ten entries make a first page with something to show, so that the next button has a page to
    // ask for.
    page.fighters.resize(10);
    receive(page);
    receive(Vey_WorldKingMuiltKillRank{});
    sentIds();
    tapButton("onLeftPreClicked");
    EXPECT_TRUE(sentIds().empty()) << "no page before the first";
    tapButton("onLeftNextClicked");
    EXPECT_EQ(sentHex(), "3527 0A0A");
    receive(Vey_WorldKingKillRank{});
    // The empty answer shows a notice and must not turn the page. The next tap then sends the same
    // request again; had the page moved on, its bytes would differ.
    EXPECT_EQ(toastText(), "没有更多排名");
    tapButton("onLeftNextClicked");
    EXPECT_EQ(sentHex(), "3527 0A0A") << "still from the first page";
}

TEST_F(WorldKingWindowsTest, ProtectionOnEitherSideStopsTheAttack) {
    // The clock stands at 100000. The player is protected until 100001 and fighter 101 until
    // 100009; fighter 102 is free. The first tap therefore fails on the player's own protection,
    // even against a free target.
    openMain(2, {fighter(101, 1, 1, 100009), fighter(102, 1, 2), fighter(selfID, selfServer, 3, 100001)});
    tapButton("[1区]选手102");
    EXPECT_EQ(toastText(), "您处于保护状态，无法攻击其他玩家，请稍后再试。");
    // Protection ends at its time, not after it: at 100001 the player may attack again, and what
    // stops the next tap is the protection of 101.
    setServerTime(100001);
    runSeconds(3);
    tapButton("[1区]选手101");
    EXPECT_EQ(toastText(), "该玩家处于保护状态，无法被攻击，请稍后再试。");
    runSeconds(3);
    tapButton("[1区]选手102");
    // The request names role 0x66 = 102 and its rank 2.
    EXPECT_EQ(sentHex(), "3533 00000066 0002");
}

TEST_F(WorldKingWindowsTest, TheResetWaitsForItsTimeAndItsDiamonds) {
    openMain(2, {});
    // getInfo() gives a reference to the live data, so the open window works with the new time. It
    // is one second ahead of the clock, and the first tap is refused.
    king().getInfo().resetTimestamp = 100001;
    tapButton("onResetClicked");
    EXPECT_THAT(toastText(), testing::HasSubstr("后才可以战术重置"));
    setServerTime(100001);
    runSeconds(3);
    tapButton("onResetClicked");
    EXPECT_THAT(boxText(), testing::HasSubstr("战术重置需要花费20钻石"));
    tapButton("取消");
    // The player has 29, enough for the 20 before but not for 30. The lack is reported in a box
    // instead of the question about the cost.
    king().getInfo().resetNeedGold = 30;
    tapButton("onResetClicked");
    EXPECT_THAT(boxText(), testing::HasSubstr(getText("20000193"))) << "29 diamonds";
}

TEST_F(WorldKingWindowsTest, BuyingFightsCountsThePriceOfEach) {
    openMain(2, {});
    auto* dialog = show(make<Vey_LayerWorldKingBuyTimes>());
    runFrames(1);
    tapButton("onConfirmClicked");
    // Confirming without a choice only shows a notice; no request may go out for zero fights.
    EXPECT_EQ(toastText(), "选择购买次数");
    EXPECT_TRUE(sentIds().empty());
    // Choice 2 stands for 10 fights, which at 3 each cost 30, one more than the 29 at hand.
    dialog->choosed(2);
    runSeconds(3);
    tapButton("onConfirmClicked");
    EXPECT_EQ(toastText(), "钻石不足") << "10 fights at 3 need 30 diamonds";
    // Choice 1 stands for 5 fights and costs 15, so the request goes out and carries the number of
    // fights, 05, not the price.
    dialog->choosed(1);
    tapButton("onConfirmClicked");
    EXPECT_EQ(sentHex(), "3548 05");
}

TEST_F(WorldKingWindowsTest, ARefusedGuessLeavesEveryStakeDisabled) {
    openMain(2, {});
    // The stakes must be known before the dialog is created. The right side holds the last three,
    // so its button 0 stands for 100.
    receive(Vey_WorldKingGuessInfo{.stakes = {100, 200, 500, 100, 200, 500}});
    Zan_LayerWindow* guess = show(king().createGuessDialog());
    runFrames(2);
    tapButton("onClickBtnRight0");
    // 00000064 is the stake 100 and the closing 01 marks the right side.
    EXPECT_EQ(sentHex(), "352F 00000064 01");
    receive(WorldKingGuessResult{{4}});
    runFrames(2);
    EXPECT_EQ(toastText(), "不在竞猜时间内");
    // The refusal does not open the stakes again. Both sides are checked, including a button that
    // was not tapped.
    for (const char* name : {"m_pBtnLeft0", "m_pBtnRight0", "m_pBtnRight2"})
        EXPECT_FALSE(part<MenuItem>(guess, name)->isEnabled()) << name;
}

}  // namespace
