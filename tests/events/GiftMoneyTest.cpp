/*
 * Tests the rebate event from its arithmetic and wire format up to the page where a round is
 * collected. A single event reply fills the shared manager; the column, its rows and the page then
 * read their rounds from it by id, so that reply must come before any of them is made. Time is set
 * by hand, which makes the countdown and the closing of the event predictable.
 */
#include "Game/events/data/Zan_GiftMoneyManager.h"
#include "Game/events/view/giftMoney/Zan_ActivityLayerList.h"
#include "Game/events/view/giftMoney/Zan_GiftMoneyActivityUint.h"
#include "Game/events/view/giftMoney/Zan_MainLayerGiftMoney.h"
#include "Game/ui/data/NSGameHelperText.h"
#include "Game/ui/data/ShownFigures.h"
#include "engine/controls/MenuItem.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::HasSubstr, testing::Not;
using Line = Zan_DataRebateInfo;
using Status = Zan_DataRebateItem::Status;

struct GiftMoneyPage : GameTest {
    // Fetched when the fixture is built, so the manager exists before any reply is received.
    Zan_GiftMoneyManager& event = *Zan_GiftMoneyManager::getInstance();

    /// Three rounds: one to collect with a line of each kind, one whose line pays nothing, one of an unknown
    /// state and line type. The event ends at 1000.
    void receiveEvent() {
        // The ids 4, 7 and 9 leave gaps, so code that took an id for a position in the list would
        // fail. The status of 1 opens the event, and receiving the same reply again opens it once
        // more.
        receive(ActivityRebateInfoReply{
            .status = 1,
            .name = "返利",
            .description = "花得越多，返得越多",
            .closeTime = 1000,
            .items = {
                {.rebateID = 4,
                 .name = "第一期",
                 .status = Status::collectable,
                 .lines = {{Line::Type::coins, 20, 600000},
                           {Line::Type::diamonds, 10, 2400},
                           {Line::Type::reputation, 50, 30}}},
                {.rebateID = 7,
                 .name = "第二期",
                 .status = Status::running,
                 .lines = {{Line::Type::coins, 0, 5}}},
                {.rebateID = 9, .name = "第三期", .status = Status{9}, .lines = {{Line::Type{8}, 10, 10}}}}});
    }
};

TEST(GiftMoneyRules, TheRebateIsTakenInSixtyFourBits) {
    // 200 % of four thousand million would wrap in 32 bits.
    EXPECT_EQ((Line{Line::Type::coins, 200, 4'000'000'000u}.getRebate()), 8'000'000'000u);
    // The rebate is the ratio in percent of the amount, rounded down: 33 % of 10 is 3.3 and gives
    // 3.
    EXPECT_EQ((Line{Line::Type::coins, 33, 10}.getRebate()), 3u);
    EXPECT_EQ((Line{Line::Type::coins, 200, 4'000'000'000u}.getText()),
              "金币*" + shown::count(8'000'000'000u));
    EXPECT_EQ((Line{Line::Type::reputation, 50, 30}.getText()), "徽章*15");
    EXPECT_FALSE((Line{Line::Type{4}, 50, 30}.getText()));
    // An unknown type has no text but still gets an icon, so a caller cannot take the icon as
    // proof that the type is known.
    EXPECT_EQ((Line{Line::Type{4}, 50, 30}.getIconTemplate()), 20007);
    EXPECT_EQ((Line{Line::Type::diamonds, 50, 30}.getIconTemplate()), 20008);
    EXPECT_EQ(rebateStatusText(Status::waiting), "等待领取");
    EXPECT_EQ(rebateStatusText(Status::notMet), "不满足领奖条件");
    EXPECT_EQ(rebateStatusText(Status{6}), "未知状态");
    // The 61 seconds carry over into one minute and one second.
    EXPECT_EQ(NSGameHelper::formatTimeStringDDHMS(86400 + 3600 + 61), "01天01时01分01秒");
}

TEST_F(GiftMoneyPage, TheEventAndACollectionAreReadInTheirOrder) {
    receiveHex(11952,
               "01 0001 4E 0001 44 0001 49"                  // open; name, description, icon
               " 00000001 000003E8 0001"                     // from 1 to 1000, one round:
               "  04 0001 52 03 00000000 00000000 00000000"  // round 4, "R", to collect, its three times
               "  0002 02 0A 00000960 01 00 00000005");      // 10 % of 2400 diamonds; a line of 0 %
    EXPECT_TRUE(event.getIsOpen());
    EXPECT_EQ(event.getActivityName() + event.getDescribe() + event.getActivityIcon(), "NDI");
    EXPECT_EQ(event.getCloseTime(), 1000u);
    const Zan_DataRebateItem* round = event.getRebateItemByActivityID(4);
    ASSERT_TRUE(round);
    EXPECT_EQ(round->name, "R");
    EXPECT_EQ(round->status, Status::collectable);
    ASSERT_EQ(round->lines.size(), 2u);
    // The value 0x0960 is 2400, and 10 % of it is 240.
    EXPECT_EQ(round->lines[0].getText(), "钻石*240");
    // A line that pays nothing is kept when the reply is read; it is left out only when a row is
    // drawn.
    EXPECT_EQ(round->lines[1].ratio, 0);
    EXPECT_TRUE(takeReplyFaults().empty());
}

TEST_F(GiftMoneyPage, TheColumnStacksTheBlockAndARowPerRound) {
    // Before any event has arrived there is nothing to list, and create returns null.
    EXPECT_FALSE(Zan_ActivityLayerList::create());
    receiveEvent();
    // Leaves 90061 seconds until the end at 1000, which the countdown shows as one day, one hour,
    // one minute and one second.
    setServerTime(1000 - 86400 - 3600 - 61);
    const auto list = Zan_ActivityLayerList::create();
    ASSERT_TRUE(list);
    const float block = make<Zan_NodeActivityDescribe>()->getNodeSize().height;
    const float row = make<Zan_GiftMoneyActivityUint>()->getSize().height;
    EXPECT_FLOAT_EQ(list->getContentSize().height, block + 3 * row);
    // Heights are measured from the bottom, so the first round has the highest centre, at 2.5
    // rows, and the describing block sits above all three.
    const float centres[] = {2.5f * row, 1.5f * row, 0.5f * row};
    for (int index = 0; const uint8_t id : {4, 7, 9}) {
        // Each row is tagged with the id of its round, not with its index.
        const Node* unit = list->getChildByTag(id);
        ASSERT_TRUE(unit);
        EXPECT_FLOAT_EQ(unit->getBounds().center().y, centres[index++]);
    }
    EXPECT_THAT(textIn(list), HasSubstr("01天01时01分01秒\n花得越多，返得越多"));
}

TEST_F(GiftMoneyPage, ARowShowsTheLinesThatPay) {
    receiveEvent();
    const auto first = make<Zan_GiftMoneyActivityUint>();
    first->setActivityID(4);
    // The row shows the rebates, not the amounts they are based on: 20 % of 600000, 10 % of 2400
    // and 50 % of 30.
    EXPECT_THAT(textIn(first), HasSubstr("第一期\n可领取\n金币*120000\n钻石*240\n徽章*15"));
    const auto second = make<Zan_GiftMoneyActivityUint>();
    second->setActivityID(7);
    // Compares the whole text, so the line with a ratio of 0 is shown to be missing.
    EXPECT_EQ(textIn(second), "第二期\n进行中\n领取");
    const auto third = make<Zan_GiftMoneyActivityUint>();
    third->setActivityID(9);
    EXPECT_THAT(textIn(third), HasSubstr("未知状态"));
    // A round that the event does not have leaves the row as it was.
    third->setActivityID(12);
    EXPECT_THAT(textIn(third), HasSubstr("第三期"));
}

TEST_F(GiftMoneyPage, CollectingAsksForItsRoundAndShowsWhatCame) {
    receiveEvent();
    const auto page = make<Zan_MainLayerGiftMoney>();
    show(page);
    runFrame();
    EXPECT_TRUE(page->getScrollow());
    tapButton("onClickCollect");
    // The message id is followed by the round's id, 4, in a single byte.
    EXPECT_EQ(sentHex(), "2EB3 04");
    EXPECT_TRUE(isWaiting());
    // A refusal also counts as the answer: it ends the waiting and uses up the request.
    receive(ActivityRebateRewardResult{.result = 2});
    EXPECT_EQ(toastText(), "领取失败");
    EXPECT_FALSE(isWaiting());
    // The round's row reads only the reply to its own request.
    receive(ActivityRebateRewardResult{.result = 1, .rewards = {{.coin = 5}}});
    EXPECT_THAT(shownText(), Not(HasSubstr("金币*5")));
}

TEST_F(GiftMoneyPage, PastItsEndTheColumnClosesTheEventEachSecond) {
    receiveEvent();
    // One second before the end, so the first check finds the event still open.
    setServerTime(999);
    const auto list = Zan_ActivityLayerList::create();
    show(list);
    runFrame();
    EXPECT_TRUE(event.getIsOpen());
    setServerTime(1001);
    runSeconds(2);
    EXPECT_FALSE(event.getIsOpen());
    // The reply opens the event again while the clock is still past the end. It must close a
    // second time, which proves that the column keeps checking instead of stopping after the first
    // close.
    receiveEvent();
    runSeconds(2);
    EXPECT_FALSE(event.getIsOpen());
}

}  // namespace
