/*
 * Checks the state of the stone war, the requests that follow its replies, the prompts for buying
 * attacks, the entrance and the countdown of the plunder hours. Most replies are given as raw
 * bytes, so the tests fix the wire layout as well as the effect. They share the single
 * Vey_StoneWarData, and receiveInfo sets the state from which several of them start.
 */
#include "Game/pvp/Vey_StoneWarInterface.h"
#include "Game/pvp/data/PlunderCountdown.h"
#include "Game/pvp/data/StoneWarPrompts.h"
#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/ui/RunningScene.h"
#include "tests/pvp/PvpTest.h"
#include "tests/support/game/BareMainScene.h"

namespace {

class StoneWarTest : public PvpTest {
protected:
    // Open, protected until 1000, 4 of 10 attacks left, the next one at 2000, and 2 protections
    // left. Then come two stones, 100 with the chips 1, 2, 3, 4 and 101 with one of each, and last
    // the level 50 for ten fights.
    void receiveInfo() {
        receiveHex(10902,
                   "01 000003E8 0004 000A 000007D0 0002"
                   "0002 00000064 0001 0002 0003 0004 00000065 0001 0001 0001 0001 0032");
    }

    Vey_StoneWarData* war = Vey_StoneWarData::getInstance();
};

TEST_F(StoneWarTest, RequestsHaveTheirBytes) {
    // The widths differ between requests: stone 100 takes four bytes when composing or asking for
    // targets, but two in the fights, where the position shrinks from four bytes to one.
    expectRequests({
        {[&] { war->cs_stone_info(); }, "2A95"},
        {[&] { war->cs_plunder_compose(100); }, "2AB6 00000064"},
        {[&] { war->cs_plunder_get_target(100, 2); }, "2AB8 00000064 00000002"},
        {[&] { send(PlunderFight{9, 100, 2}); }, "2ABB 00000009 0064 02"},
        {[&] { send(PlunderFightTen{9, 100, 2}); }, "2AC2 00000009 0064 02"},
        {[&] { war->cs_use_protect(); }, "2ABD"},
        {[&] { war->cs_buy_attacktime(); }, "2ABF"},
    });
}

TEST_F(StoneWarTest, ThePushChangesOnlyTheAttacks) {
    receiveInfo();
    // Brings the attacks left, 5, and the time of the next one, 3000. The other values must stay
    // as receiveInfo set them.
    receiveHex(10945, "0005 00000BB8");
    EXPECT_THAT(std::tuple(war->getIsopen(), war->getProtectEndTime(), war->getRestAttackTimes(),
                           war->getMaxAttackTimes(), war->getNextRestTime(), war->getRestProtectTimes(),
                           war->getTenFightUnlockLv()),
                FieldsAre(true, 1000, 5, 10, 3000, 2, 50));
}

TEST_F(StoneWarTest, ComposingReplacesOrRemovesOnlyListedStones) {
    receiveInfo();
    // A refusal has no list behind its result and leaves both stones alone.
    receiveHex(10935, "02");
    EXPECT_EQ(war->queryStoneNum(), 2u);
    // Stone 100 gets its new counts, 101 comes without chips and is removed, and 102 is not in the
    // list and must not be added by this reply.
    receive(PlunderComposeResult{1, {{100, {0, 1, 2, 3}}, {101}, {102, {1, 1, 1, 1}}}});
    EXPECT_THAT(war->getArrayStone(), ElementsAre(FieldsAre(100, ElementsAre(0, 1, 2, 3))));
}

TEST_F(StoneWarTest, ARefusalLeavesNoTargets) {
    receiveHex(10937, "01 0001 00000009 01 0032 0001 61 03 00000FAA 0000000000000064 0002 01");
    EXPECT_THAT(war->getArrayFight(),
                ElementsAre(FieldsAre(9, true, 50, "a", 3, 4010, 100, PlunderChance::middle, true)));
    // The refusal is a single byte. The targets of the reply before it must go, as they no longer
    // answer the latest request.
    receiveHex(10937, "03");
    EXPECT_THAT(war->getArrayFight(), IsEmpty());
}

TEST_F(StoneWarTest, ProtectionAndPurchasesFetchTheStateAgain) {
    for (MessageId id : {10942, 10944}) {
        // The refusal goes first and the requests are read after both replies, so one fetch of
        // 10901 proves that the refusal sent nothing.
        receiveHex(id, "02");
        receiveHex(id, "01");
        EXPECT_THAT(sentIds(), ElementsAre(10901));
    }
}

TEST_F(StoneWarTest, ReadsTheFightReplies) {
    const auto single = [](const std::string& hex) {
        // The AA bytes fill fields that no check reads; a field read from the wrong offset would
        // pick up their odd value.
        return decoded<PlunderFightResult>(bytesOf("AAAAAAAA" + hex));
    };
    // The position byte at the end is there only when a stone was won. The lost fight below has
    // stone 0 and no such byte, and its position stays unset.
    const auto won = single("01 0001" + wonFight + "0064 AAAA AAAA AAAA 03");
    EXPECT_EQ(won.wonStoneID, 100);
    EXPECT_EQ(won.wonPosition, 3);
    EXPECT_FALSE(single("01 0001" + lostFight + "0000 AAAA AAAA AAAA").wonPosition);
    // Result 2 carries an offer instead of a fight: 5 attacks for 20, with 3 purchases left.
    EXPECT_THAT(single("02 0000 AAAA 0005 0014 0003").offer, FieldsAre(5, 20, 3));

    const auto ten = [](const std::string& hex) {
        return decoded<PlunderFightTenResult>(bytesOf("AAAAAAAA" + hex));
    };
    // Two fights and then two reward lists, the first with one reward and the second empty. The
    // won position, 04, stands before the lists here, not at the end as in a single fight.
    const auto series = ten("01 0002 01 01 0064 AAAAAAAA AAAA 04 0002 0001 01 000003E8 0000");
    EXPECT_EQ(series.wonPosition, 4);
    EXPECT_THAT(series.rewards.at(0).values(), ElementsAre(FieldsAre(RewardKind::item, 20007, 1000)));
    EXPECT_THAT(ten("02 0001 00 AAAA 0005 0014 0003").offer, FieldsAre(5, 20, 3));
    EXPECT_EQ(resultText(plunderFightTenFailures, 9), getText("50000031"));
    EXPECT_EQ(resultText(plunderFightTenFailures, 10), "");
}

TEST_F(StoneWarTest, OffersAttacksAndExplainsARefusedPurchase) {
    bool bought = false;
    offerAttackTimes({.times = 5, .price = 20, .purchasesLeft = 3}, [&] { bought = true; });
    EXPECT_THAT(boxText(), HasSubstr("花费 20 钻石，购买 5 次"));
    runSeconds(1);
    tapButton("确定");
    EXPECT_TRUE(bought);

    showBuyAttackTimeResult({{2}});
    EXPECT_THAT(boxText(), HasSubstr(getText("50000016")));
    // Result 3 is answered by VIP level: 15 still gets the box, while 16 gets a toast that the
    // limit is reached.
    logIn(15);
    showBuyAttackTimeResult({{3}});
    EXPECT_THAT(boxText(), HasSubstr(getText("50000017")));
    logIn(16);
    showBuyAttackTimeResult({{3}});
    EXPECT_EQ(toastText(), "已达到购买上限");
}

TEST_F(StoneWarTest, TheEntranceOpensItsWindowOnceForEachTap) {
    // Replaces the real dialog with a bare window, so the test covers the opening alone.
    struct Entrance : Vey_StoneWarInterface {
        Ref<Zan_LayerWindow> createFunctionDialog() override { return make<Zan_LayerWindow>(); }
    };
    BareMainScene* main = scene()->addChild(make<BareMainScene>(), 0, Tag::mainScene);
    const auto entrance = make<Entrance>();
    expectRequests({{[&] { entrance->onEntryClicked(nullptr); }, "2A95", true}});
    receiveInfo();
    EXPECT_FALSE(isWaiting());
    EXPECT_TRUE(main->getSubLayer());
    main->goLayerHome();
    // The window has been closed and nobody tapped again, so this info must update the data
    // without opening it a second time.
    receiveInfo();
    EXPECT_FALSE(main->getSubLayer());
}

TEST_F(StoneWarTest, CountsToTheEndOrTheStartOfThePlunderHours) {
    // The first text goes with the time to the end of the hours, 20000519, the other with the time
    // to their start. The start hour belongs to the range and the end hour does not: at 22:00
    // sharp a range of 10 to 22 already counts twelve hours to the next start. From 22 to 6 the
    // range passes midnight, so 22:15 leaves 07:45. Equal hours make an empty range.
    const struct {
        int start, end, hour, minute, second;
        const char* description;
        const char* left;
    } cases[] = {
        {10, 22, 9, 30, 0, "20000520", "00:30:00"}, {10, 22, 10, 0, 0, "20000519", "12:00:00"},
        {10, 22, 22, 0, 0, "20000520", "12:00:00"}, {22, 6, 22, 15, 0, "20000519", "07:45:00"},
        {22, 6, 5, 59, 59, "20000519", "00:00:01"}, {22, 6, 6, 0, 0, "20000520", "16:00:00"},
        {8, 8, 8, 30, 0, "20000520", "23:30:00"},
    };
    for (const auto& c : cases) {
        const auto count =
            PlunderCountdown::at({.tm_sec = c.second, .tm_min = c.minute, .tm_hour = c.hour}, c.start, c.end);
        EXPECT_EQ(count.timeText(), c.left);
        EXPECT_EQ(count.description(), getText(c.description)) << c.left;
    }
}

}  // namespace
