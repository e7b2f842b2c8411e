/*
 * Feeds the event managers server messages, mostly as raw hex, and checks the state they keep, the
 * toasts they show and the bytes they send. A message is its number followed by big-endian fields;
 * a reply's number is usually one above its request's, as 2E86 (11910) is answered by 11911. Texts
 * and lists start with a two-byte count. Reading the sent messages also empties their record, so
 * each check sees what came since the last.
 */
#include "Game/events/data/Vey_DailyRewardDataManager.h"
#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/activities/Zan_LayerEventDetail.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/Zan_Message.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::ElementsAre, testing::FieldsAre, testing::HasSubstr, testing::IsEmpty;

/// Activity 7 with row 2: 65535 coins, item 20011, an unknown item and monster 4010, of which two are picked.
constexpr auto details =
    "0007 01 0001 64 0001"
    " 0002 0001 74 FFFF 0003 0004  0000FFFF 00000002 00000003 00000004 00000005"
    " 0002 4E2B 0001 00 0005  0009 0001 00 0001   0001 0002 000A 0FAA"
    " 0004  02 000000C8  06 4E43 0003  07 0BC2 0002  09   02"
    " 00000064 000000C8 0000012C 01 00";

struct Activities : GameTest {
    Zan_MoneyEevntManager& manager = *Zan_MoneyEevntManager::getInstance();

    void receiveActivity() {
        // The list entry comes first and names activity 7 "n" (6E); the details then fill in its
        // rows.
        receiveHex(11902, "0001 0007 0001 69 0001 6E 0002");
        receiveHex(11911, details);
    }
};

TEST_F(Activities, RequestsHaveTheirBytes) {
    manager.cs_activity_get_list();
    manager.cs_activity_info(7);
    manager.cs_activity_draw(7, 2);  // Unknown, so not sent.
    manager.cs_activity_energy();
    manager.cs_role_get_energy();
    manager.cs_activity_sign_emperor_info();
    manager.cs_activity_sign_get_reward();
    // Six requests have gone out by now and none blocks the player; signing up is the one that
    // shows the wait.
    EXPECT_FALSE(isWaiting());
    manager.cs_activity_sign_up();
    EXPECT_TRUE(isWaiting());
    EXPECT_EQ(sentHex(), "2E7D | 2E86 0007 | 2EA7 | 278E | 2EA9 | 2EAB | 2EAD");
}

TEST_F(Activities, TheListAddsAndRemovesButKeepsWhatIsKnown) {
    receiveActivity();
    // Activity 7 is known, so it keeps its place, name, tab and rows although the reply puts it
    // second and renames it. Activity 8 is appended.
    receive(ActivityListReply{{{8, "", "new"}, {7, "", "renamed"}}});
    EXPECT_TRUE(manager.gethasChange());
    ASSERT_EQ(manager.getEventList().size(), 2u);
    EXPECT_EQ(manager.getEventList()[0].name, "n");
    EXPECT_EQ(manager.getEventList()[0].activityType, ActivityTab::recharge);
    EXPECT_EQ(manager.getEventList()[0].units.size(), 1u);

    // The same two ids again: the change flag is set anew by each list, so it falls back to false.
    receive(ActivityListReply{{{7}, {8}}});
    EXPECT_FALSE(manager.gethasChange());
    receive(ActivityListReply{});
    EXPECT_TRUE(manager.gethasChange());
    EXPECT_THAT(manager.getEventList(), IsEmpty());
}

TEST_F(Activities, DetailsAreDecodedAndThenUpdated) {
    receiveActivity();
    // The references to the activity and its row are held across the updates below, which must
    // therefore change the objects in place.
    const Zan_MoneyEevntData& activity = *manager.getEventDataByActivityID(7);
    // The message says 200 for the stop time, but its permanent flag is 01, which turns the stop
    // time into -1.
    EXPECT_EQ(std::tuple(activity.startTime, activity.stopTime, activity.typeValue),
              std::tuple(100, -1, 300u));
    const Zan_MoneyEevntUnit& unit = *activity.getUnitByID(2);
    EXPECT_EQ(std::tuple(unit.maxDrawTimes, unit.alreadyDrawTimes, unit.canDrawTimes, unit.getNum),
              std::tuple(-1, 3, 4, 2));
    // An item's view ends with its count, a monster's with -1. The message has the monster's
    // fields in another order: 2, 10, then 0FAA for 4010.
    EXPECT_THAT(unit.getItemList(), ElementsAre(p_item_view{20011, 1, 0, 5}, p_item_view{9, 1, 0, 1},
                                                p_item_view{4010, 10, 2, -1}));
    std::vector<std::tuple<int, int, bool>> costs;
    for (const auto& cost : unit.costs) costs.emplace_back(cost.getItemType(), cost.num, cost.getIsGer());
    // Kind 02 carries a bare amount, 06 and 07 an id and a count. The unknown kind 09 has no body
    // and becomes an empty cost, so that the 02 after it is still read as the number of picks.
    EXPECT_THAT(costs, ElementsAre(FieldsAre(20008, 200, false), FieldsAre(20035, 3, false),
                                   FieldsAre(3010, 2, true), FieldsAre(0, 0, false)));

    receiveHex(11921, "01 0007 0002 0005 0006");
    EXPECT_EQ(std::pair(unit.alreadyDrawTimes, unit.canDrawTimes), (std::pair<uint16_t, uint16_t>(5, 6)));
    receiveHex(11940, "0007 0002 0009");
    // Row 3 does not exist in activity 7, so this must pass without touching row 2.
    receiveHex(11940, "0007 0003 0001");
    receiveHex(11941, "0007 00000190");
    EXPECT_EQ(unit.canDrawTimes, 9);
    EXPECT_EQ(activity.typeValue, 400u);
}

TEST_F(Activities, ADrawSendsTheChoices) {
    receiveActivity();
    Zan_MoneyEevntUnit& unit = *manager.findUnit(7, 2);
    for (const int id : {20011, 20007, 20008, 9, 4010}) unit.setItemChoose(id, false, true);
    // 4010 was chosen as an item in the loop, which leaves the monster with that id unchosen: the
    // kind is part of the key.
    EXPECT_FALSE(unit.getItemChoose(4010, true));
    // Cut to sixteen signed bits, 65535 would be -1, the count that marks a monster.
    EXPECT_TRUE(unit.getItemChoose(20007, false)) << "65535 coins are no monster";
    unit.setItemChoose(4010, true, true);
    unit.setItemChoose(20008, false, false);
    manager.cs_activity_draw(7, 2);
    // Coins, item 20011 and monster 4010 go out. The second amount is 0 because its choice was
    // taken back, and the unknown item 9 is left out although it was chosen.
    EXPECT_EQ(sentHex(),
              "2E90 0007 0002 0000FFFF 00000000 00000000 00000000 00000000 0001 4E2B 0001 00 0005 0001 0002 "
              "000A 0FAA");

    // Fresh details replace the row and its choices with it, so the same draw now sends zeros and
    // two empty lists.
    receiveHex(11911, details);
    manager.cs_activity_draw(7, 2);
    EXPECT_EQ(sentHex(), "2E90 0007 0002 00000000 00000000 00000000 00000000 00000000 0000 0000");
}

TEST_F(Activities, RefusalsEndTheWaitAndSayWhy) {
    // Each refusal is a lone result byte with nothing after it. Code 04 has no text of its own and
    // falls back to the unknown error.
    const std::tuple<MessageId, const char*, const char*> refusals[] = {
        {11921, "02", "领取失败"}, {11948, "02", "已领取过了"}, {11948, "03", "未达到领取条件"},
        {11948, "04", "未知错误"}, {11950, "02", "已签过到"},   {11950, "03", "未达到签到条件"},
        {11950, "04", "未知错误"},
    };
    for (const auto& [id, hex, text] : refusals) {
        Zan_Message::showWait();
        receiveHex(id, hex);
        EXPECT_EQ(toastText(), text);
        EXPECT_FALSE(isWaiting());
    }
    EXPECT_EQ(manager.getSignEmperor().signDay, 0);
}

TEST_F(Activities, AClaimMarksTheWindowThatHoldsTheTimeOrElseTheLast) {
    using enum Zan_MoneyEventEnergy::Claim;
    const auto claims = [&] {
        std::vector<Zan_MoneyEventEnergy::Claim> states;
        for (int i = 0; const auto* window = manager.getEventEnergyByIndex(i); ++i)
            states.push_back(window->isGet);
        return states;
    };
    receive(ActivityEnergyReply{std::vector<Zan_MoneyEventEnergy>(6, {900, 950, 5, open})});
    // Two windows arrive, 100 to 200 with 10 energy and 300 to 400 with 20. After the six sent
    // before, four places remain in all.
    receiveHex(11944, "0002 00000064 000000C8 0A 01  0000012C 00000190 14 01");
    setServerTime(300);
    // Result 03 is a refusal and marks nothing, though 300 lies in the second window.
    receiveHex(10127, "03");
    EXPECT_THAT(claims(), ElementsAre(open, open, open, open));
    receiveHex(10127, "01");
    EXPECT_THAT(claims(), ElementsAre(open, claimed, open, open));
    EXPECT_EQ(manager.getCurrentEventEnergy()->energy, 20);
    // The end is exclusive: at 200 the window from 100 to 200 is over and the next starts at 300,
    // so the claim goes to the last place.
    setServerTime(200);
    receiveHex(10127, "01");
    EXPECT_THAT(claims(), ElementsAre(open, claimed, open, claimed));

    engine::settings().setBool("isClickEnergy3_2", true);
    // A new manager clears the stored click mark. The fixture's reference points to the destroyed
    // one from here on, so the check goes through the settings.
    Zan_MoneyEevntManager::destroyInstance();
    Zan_MoneyEevntManager::getInstance();
    EXPECT_FALSE(engine::settings().getBool("isClickEnergy3_2"));
}

TEST_F(Activities, SigningWithTheEmperorCountsADay) {
    const Zan_MoneySignEmperor& emperor = manager.getSignEmperor();
    setServerTime(500);
    manager.cs_activity_sign_emperor_info();
    receiveHex(11946, "02 03 00 01 0000");
    EXPECT_FALSE(emperor.getIsHasEmperor());
    receiveHex(11946, "02 03 00 00 0001 6B");
    receiveHex(11950, "01 0001 01 00002710");
    receiveHex(11948, "01 0000");
    // Three signed days have become four, and 500 is the server time set before the request.
    EXPECT_THAT(emperor, FieldsAre(Zan_MoneySignEmperor::Sign::done, 4, 1, 0, "k", 500u));
}

TEST_F(Activities, AnActivityThatIsOverLeavesTheListFromItsPage) {
    std::string ending = details;
    ending.replace(ending.rfind("01 00"), 2, "00");  // Not permanent: it stops at 200.
    receiveHex(11902, "0001 0007 0001 69 0001 6E 0002");
    receiveHex(11911, ending);
    setServerTime(300);
    // Lowered by hand, so that a raised flag below can come just from the page dropping the
    // activity.
    manager.sethasChange(false);
    scene()->addChild(Zan_LayerEventDetail::create(7));
    runFrames(3);
    EXPECT_FALSE(manager.getEventDataByActivityID(7));
    EXPECT_TRUE(manager.gethasChange());
}

using SignIn = GameTest;

TEST_F(SignIn, TodaysSlotFollowsTheSignedDays) {
    auto& month = *Vey_DailyRewardDataManager::getInstance();
    month.cs_sign_reward_info();
    month.cs_sign_reward(SignRewardKind::today, 10);
    EXPECT_EQ(sentHex(), "50DD | 50E0 01 0A");

    // One day slot, day 10 with 100 coins, then one cumulative box at 10 days, and 9 days signed
    // so far. Day 10 is therefore today's.
    receiveHex(20702, "01 0001 0A 0001 01 00000064 00  0001 0A 0000 00  09 00");
    EXPECT_EQ(month.statusOfDay(9), DailyRewardStatus::taken);
    EXPECT_EQ(month.statusOfDay(10), DailyRewardStatus::today);
    receiveHex(20705, "02 01 0A");
    EXPECT_FALSE(month.canClaim(month.getSumSignArray()[0]));

    // The sign-in for day 10 succeeds and lifts the sum from 9 to 10, which is what opens the
    // cumulative box. Kind 02 below then takes that box.
    receiveHex(20705, "01 01 0A 0001 01 00000064");
    runSeconds(0.5f);
    EXPECT_THAT(shownText(), HasSubstr("获得金币*100 "));
    EXPECT_TRUE(month.getMonthSignArray()[0].isGet);
    EXPECT_EQ(month.statusOfDay(11), DailyRewardStatus::later);
    EXPECT_TRUE(month.canClaim(month.getSumSignArray()[0]));
    receiveHex(20705, "01 02 0A 0000");
    EXPECT_FALSE(month.canClaim(month.getSumSignArray()[0]));

    // A failed reply empties the month but leaves the count of signed days at 10.
    receiveHex(20702, "02");
    EXPECT_THAT(month.getMonthSignArray(), IsEmpty());
    EXPECT_EQ(month.getSumSignCount(), 10);
}

using GiftMoney = GameTest;

TEST_F(GiftMoney, IsAskedForAgainOnlyWhileOpen) {
    Zan_RoleData::getInstance();
    receiveHex(11958, "");
    EXPECT_THAT(sentIds(), IsEmpty());

    auto& event = *Zan_GiftMoneyManager::getInstance();
    receiveHex(11952,
               "01 0001 6E 0001 64 0001 69 00000064 000000C8 0001 05 0001 72 03 00000001 00000002 00000003 "
               "0002 01 32 0000014D 01 64 10000000");
    EXPECT_EQ(event.getActivityName() + event.getDescribe() + event.getActivityIcon(), "ndi");
    const Zan_DataRebateItem& item = *event.getRebateItemByActivityID(5);
    EXPECT_EQ(item.status, Zan_DataRebateItem::Status::collectable);
    // 50 percent of 333 is 166.5, rounded down. The next row takes 100 percent of 0x10000000,
    // where the product would overflow 32 bits before the division.
    EXPECT_EQ(item.getRebateInfoByIndex(0)->getRebate(), 166u);
    EXPECT_EQ(item.getRebateInfoByIndex(1)->getRebate(), 0x10000000u);
    setServerTime(201);
    EXPECT_EQ(event.getTimeLeft(), -1);

    // The same push that was ignored before now asks for the data, because the event is open, even
    // though its time ran out at 200.
    receiveHex(11958, "");
    event.cs_activity_rebate_get_reward(5);
    EXPECT_EQ(sentHex(), "2EAF | 2EB3 05");
    // Of the three amounts just the second is not zero (0x32 is 50), and the zeros add no reward
    // entries.
    const auto reply = decoded<ActivityRebateRewardResult>(bytesOf("01 0001 00000000 00000032 00000000"));
    EXPECT_THAT(reply.rewards.at(0).getRewardTemplateValueArray(),
                ElementsAre(FieldsAre(RewardKind::item, 20008, 50u)));
}

}  // namespace
