/*
 * Plays the server's side of the treasure hunt and the turn table and checks what their two
 * managers keep. Most tests send byte strings or reply structs and then query the board, boxes,
 * marks and free turns; one checks the requests that go out. Explore results take one of two
 * paths: they are queued while a window waits for them, or go straight onto the board when none
 * does.
 */
#include "Game/events/Vey_TurnTableInterface.h"
#include "Game/events/data/Vey_TurnTableManager.h"
#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;
using Card = p_treaHouse_card;

/// A reward of seven coins.
const std::string reward = " 00000007 00000000 00000000 00000000 00000000 0000 0000 ";

struct Treasures : GameTest {
    Zan_KingTreasuresEventManager& hunt = *Zan_KingTreasuresEventManager::getInstance();
    Vey_TurnTableManager& wheel = *Vey_TurnTableManager::getInstance();

    /// 13 free explores, box 2 opened, coins on cell 16; play stops at 100 and the event ends at 200.
    void receiveHunt() {
        // The cards name cells 16 (0x10), 0 and 17 (0x11). The last two lie outside the board's 1
        // to 16 and test that such cells are dropped.
        receiveHex(13003,
                   "03 0D 02 0002 02 01 09 01 000000C8 0003 10 01 04 00 00000009 00 01 04 00 00000001 11 01 "
                   "04 00 00000001 001E 1388 00000064 04");
    }

    /// Cells 3, 1 and 2, two free spins, boxes 3 (opened) and 1; the same times.
    void receiveWheel() {
        // The cards come out of order, so a lookup has to go by cell number and not by place in
        // the list. Two box rows also leave box 2 without data.
        receiveHex(14902,
                   "01 0003 03 04 00000000 00000003  01 02 00000105 00004E2B  02 04 00000000 00000002"
                   " 0001 01 02  05 06 02  0002 03 01 0000012C" +
                       reward + "01 00 00000032" + reward + "00000064 000000C8 001E 1388 FFFFFFFF 00000028");
    }
};

TEST_F(Treasures, RequestsHaveTheirBytes) {
    hunt.cs_onLoading_Scene();
    hunt.cs_treaHouse_explore_one();
    hunt.cs_treaHouse_explore_ten();
    hunt.cs_treaHouse_refresh();
    hunt.cs_treaHouse_open_base_box(3);
    hunt.cs_treaHouse_get_rank_Reward();
    EXPECT_EQ(sentHex(), "32CC | 32CE | 32D1 | 32D3 | 32D5 03 | 32DA");
    receiveHex(13005, "02");
    // Reading the sent bytes above also cleared them, so what is listed here was sent after that.
    // The byte 02 asks for nothing, while 01 requests three messages again.
    EXPECT_THAT(sentIds(), IsEmpty());
    receiveHex(13005, "01");
    EXPECT_THAT(sentIds(), ElementsAre(13001, 13016, 13020));

    wheel.onLoadingScene();
    wheel.cs_lucky_roll_open_base_box(2);
    wheel.cs_lucky_roll_get_rank_Reward();
    // Loading, opening a box and claiming the rank reward do not put up the wait.
    EXPECT_FALSE(isWaiting());
    wheel.cs_lucky_roll_explore_one();
    wheel.cs_lucky_roll_explore_ten();
    wheel.cs_lucky_roll_refresh();
    EXPECT_TRUE(isWaiting());
    // Seven messages for six calls: loading sends two, 3A35 and 3A44.
    EXPECT_EQ(sentHex(), "3A35 | 3A44 | 3A41 02 | 3A46 | 3A3B | 3A4D | 3A3F");
}

TEST_F(Treasures, TheHuntsListIsDecoded) {
    receiveHunt();
    EXPECT_TRUE(hunt.getIsOpen());
    EXPECT_EQ(std::tuple(hunt.getBoxProgress(), hunt.getOneTimeNeedGold(), hunt.getRefreshNeedCoin(),
                         hunt.getMutiply()),
              std::tuple(2, 30, 5000, 4));
    EXPECT_EQ(hunt.queryCardByPos(16)->value, 9u);
    EXPECT_FALSE(hunt.queryCardByPos(0) || hunt.queryCardByPos(17));
    // Box 6 is not on the board and counts as opened.
    EXPECT_TRUE(!hunt.getIsBoxOpened(1) && hunt.getIsBoxOpened(2) && hunt.getIsBoxOpened(6));
    // The rows of a successful reply replace the whole state: box 1 becomes opened and box 2, not
    // named, closes. The refused reply 03 after it changes nothing.
    receiveHex(13014, "01 0001 01 01");
    receiveHex(13014, "03");
    EXPECT_TRUE(hunt.getIsBoxOpened(1) && !hunt.getIsBoxOpened(2));
    // The reward stage lies strictly between the stop at 100 and the end at 200.
    for (const auto& [time, isRewardStage] : {std::pair(100, false), {101, true}, {200, false}}) {
        setServerTime(time);
        EXPECT_EQ(hunt.getRewardStage(), isRewardStage) << time;
    }
}

TEST_F(Treasures, OnlyAnExploreThatSucceedsUsesFreeTimes) {
    receiveHunt();
    hunt.cs_treaHouse_explore_ten();
    // Refused: the mark in the reply is still taken (0x14 = 20), but the 13 free explores stay.
    receiveHex(13010, "03 00000014");
    EXPECT_EQ(hunt.getFreeTimes(), 13);
    EXPECT_EQ(hunt.getMark(), 20u);

    const Ref<Node> window = make<Node>();
    // Announces a waiting window, without which the result would go onto the board at once. A
    // plain node will do.
    hunt.awaitExplore(*window);
    receiveHex(13010, "01 0000001E FF 03 0001 0001 10 01 04 00 00000009 0001 10 01 03 00 00000008");
    // Ten explores take 13 down to 3.
    EXPECT_EQ(hunt.getFreeTimes(), 3);
    EXPECT_EQ(hunt.getBoxProgress(), 3);
    EXPECT_EQ(hunt.queryCardByPos(16)->value, 9u) << "until the window that waits plays the result";
    // This read has a side effect: it hands out the hits, puts the new cards on the board and
    // removes the explore from the queue. Cell 16 therefore reads 8 right after it, and a second
    // read finds nothing.
    EXPECT_EQ(hunt.getFrontOneTimeExplore().value().at(0).value, 9u);
    EXPECT_EQ(hunt.queryCardByPos(16)->value, 8u);
    EXPECT_FALSE(hunt.getFrontOneTimeExplore());

    receiveHex(13007, "01 00000028 03 0000");
    EXPECT_EQ(hunt.getFreeTimes(), 2);
    receiveHex(13010, "01 00000028 00 03 0000");
    // Ten explores with 2 free ones left stop at 0 and do not wrap below it.
    EXPECT_EQ(hunt.getFreeTimes(), 0);
}

// A reply that no window waits for, such as one that came after its wait had gone, leaves the board and the
// multiplier as the window would have left them after playing it.
TEST_F(Treasures, AnExploreThatNoWindowWaitsForGoesOntoTheBoardAtOnce) {
    receiveHunt();
    // Two explores: the first hits a double on cell 5, the second hits coins on cell 16. Each also
    // brings the new card for its cell, 7 and 8.
    receiveHex(13007,
               "01 0000001E 03 0002 0001 05 03 00 00 00000000 0001 05 01 03 00 00000007"
               " 0001 10 01 04 00 00000009 0001 10 01 03 00 00000008");
    EXPECT_EQ(hunt.getSearchTentimesListSize(), 0u);
    EXPECT_EQ(hunt.queryCardByPos(5)->value, 7u);
    EXPECT_EQ(hunt.queryCardByPos(16)->value, 8u);
    EXPECT_EQ(hunt.getMutiply(), 1) << "the double was spent on the next prize";

    const Ref<Node> window = make<Node>();
    hunt.awaitExplore(*window);
    receiveHex(13007, "01 0000001E 03 0001 0001 05 03 00 00 00000000 0001 05 01 03 00 00000006");
    EXPECT_EQ(hunt.queryCardByPos(5)->value, 7u) << "the window plays it";
    EXPECT_TRUE(hunt.isExploreWatched());
    // Applies what is still queued: cell 5 gets its 6, and the unplayed double takes the
    // multiplier from 1 to 2.
    hunt.settleExplores();
    EXPECT_EQ(hunt.queryCardByPos(5)->value, 6u) << "the window has gone without playing it";
    EXPECT_EQ(hunt.getMutiply(), 2);
}

TEST_F(Treasures, ListsBeyondTheirRoomAreRefusedOrCut) {
    receiveHex(13017, "01 01 01 0002 00000009 0001 61" + reward + "0001 01 0001 0000000A 0001 62" + reward);
    // 21 rows are more than the list takes. The own mark of 11 is kept, but the ranking stays that
    // of the reply before, with "b" (62) first.
    receive(TreaHouseRankInfoReply{{1, {.mark = 11}, std::vector<p_treaHouse_ranker>(21)}});
    EXPECT_EQ(hunt.getMark(), 11u);
    EXPECT_EQ(hunt.getRank(), 1u);
    EXPECT_EQ(hunt.queryTop20RankInfoByIndex(0)->name, "b");
    receiveHex(14919, "01 04" + reward);
    EXPECT_EQ(wheel.querySelfRankInfo().rank, 4);
    EXPECT_EQ(wheel.getRankReward().coin, 7u);

    // 17 cards are one more than the board has cells, so the refresh is refused as a whole and
    // cell 1 stays at 0.
    receive(TreaHouseRefreshResult{1, std::vector<Card>(17, {.pos = 1, .value = 5})});
    EXPECT_EQ(hunt.queryCardByPos(1)->value, 0u);
    receive(TreaHouseBaseBoxesReply{std::vector<TreasureBaseBox>(7)});
    receiveHex(13021, "0001 03 00000032" + reward);
    EXPECT_EQ(hunt.getBoxDetailByPos(3), 50u);
    EXPECT_THAT(hunt.getBoxRewardInfoByIndex(0), ElementsAre(PropInfo{20007, 7}));
    // There is room for five boxes: index 4 exists and 5 does not.
    EXPECT_TRUE(hunt.getRewardDataByIndex(4) && !hunt.getRewardDataByIndex(5));

    LuckyRollOpenBaseBoxResult boxes{1};
    // Of seven numbered boxes the first five are kept.
    for (uint8_t number = 1; number <= 7; ++number) boxes.rows.push_back({{number}});
    receive(boxes);
    EXPECT_TRUE(wheel.getBoxDetailByPos(5) && !wheel.getBoxDetailByPos(6));
}

TEST_F(Treasures, PrizesAreNamed) {
    // Amounts are doubled here. Twice UINT32_MAX needs 64 bits, a monster's id is the low 16 bits
    // of its value (0x10000 + 4010 gives 4010), and an item without a template keeps its amount
    // but has no name.
    const std::pair<Card, const char*> cards[] = {
        {{.kind = Card::Kind::reputation, .value = 300}, "徽章*600"},
        {{.kind = Card::Kind::coins, .value = UINT32_MAX}, "金币*8589934590"},
        {{.kind = Card::Kind::monster, .count = 1, .value = 0x10000 + 4010}, "岩角羊*2"},
        {{.kind = Card::Kind::item, .count = 3, .value = 20011}, "体力药水*6"},
        {{.kind = Card::Kind::item, .count = 3, .value = 9}, "*6"},
        {{.kind = Card::Kind{200}, .value = 9}, "*0"},
        {{.type = Card::Type::lampBurst}, "爆灯*2"},
        {{.type = Card::Type::nextDouble}, "下次双倍奖励*2"},
    };
    for (const auto& [card, text] : cards) EXPECT_EQ(hunt.getSampleInfo(card, 2).detail, text);
    EXPECT_EQ(hunt.getSampleInfo(cards[0].first, 1).color, colors::white);
    EXPECT_NE(hunt.getSampleInfo(cards[2].first, 1).color, colors::white);
}

TEST_F(Treasures, TheWheelsListIsDecoded) {
    receiveWheel();
    // The amount is the low byte of 0x105, which is 5.
    EXPECT_EQ(wheel.queryCardByPos(1)->prize(), (RewardTempleteValue{RewardKind::item, 20011, 5}));
    EXPECT_EQ(wheel.queryCardByPos(3)->value, 3u);
    EXPECT_FALSE(wheel.queryCardByPos(0) || wheel.queryCardByPos(4));
    EXPECT_EQ(std::tuple(wheel.getPointerPos(), wheel.getRingPos(), wheel.getMark()), std::tuple(5, 6, 40u));
    // Indexes start at 0: index 2 is the opened box 3, index 0 is box 1, and box 2 had no row.
    EXPECT_TRUE(wheel.isBaseBoxOpen(2) && !wheel.isBaseBoxOpen(0) && !wheel.getRewardDataByIndex(1));
    // The entrance outlasts the stop of play at 100 and goes at the end itself, 200.
    setServerTime(199);
    EXPECT_TRUE(make<Vey_TurnTableInterface>()->allowShow());
    setServerTime(200);
    EXPECT_FALSE(make<Vey_TurnTableInterface>()->allowShow());
}

TEST_F(Treasures, ASpinsMarkAndResultsCountEvenWhenItIsRefused) {
    receiveWheel();
    receiveHex(14908,
               "01 00000032 0001 0001 02 04 00000000 00000002 0002 02 03 00000000 00000063 00 03 00000000 "
               "00000001 05");
    // One spin result takes one of the two free spins.
    EXPECT_EQ(wheel.getFreeTimes(), 1);
    EXPECT_EQ(wheel.getResults().at(0).multiplier, 5);
    EXPECT_EQ(wheel.queryCardByPos(2)->value, 99u);

    // A refused reply still sets the mark (0x3C = 60) and replaces the earlier results with its
    // own empty list; the free spins stay at 1.
    receiveHex(14908, "02 0000003C 0000");
    EXPECT_EQ(wheel.getFreeTimes(), 1);
    EXPECT_EQ(wheel.getMark(), 60u);
    EXPECT_THAT(wheel.getResults(), IsEmpty());
}

}  // namespace
