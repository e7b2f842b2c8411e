/*
 * Checks the rules of the recharge page and the replies that end a payment. The rules are plain
 * functions over a list of offers and a 32-bit mask of those already bought, so their tests need
 * no game. The payment tests feed raw replies to the game and read the purchase flag, the role's
 * paid total, and the toasts and boxes.
 */
#include <gmock/gmock.h>

#include "Common/bridge/NSDataExchange.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/PayRules.h"
#include "Game/ui/Zan_Message.h"
#include "tests/support/game/GameTest.h"

using namespace testing;

namespace {

Zan_PayTemplete offer(uint32_t id, int32_t price, int32_t extreward = 0) {
    return {.id = id, .gold = price * 10, .bonus = price, .extreward = extreward, .price = price};
}

std::vector<uint32_t> idsOf(const std::vector<Zan_PayTemplete>& offers) {
    std::vector<uint32_t> ids;
    for (const Zan_PayTemplete& each : offers) ids.push_back(each.id);
    return ids;
}

// 2003 mod 1000 is 3, the third bit, 0b100. Positions outside 1 to 32 read as 0, so ids such as
// 2000 and 2033 count as not bought even when the mask is full.
TEST(PayRulesTest, TheBitOfAnOfferIsItsIdModThousandCountedFromOne) {
    EXPECT_EQ(get_int32_pos_bit(0b101, 1), 1);
    EXPECT_EQ(get_int32_pos_bit(0b101, 2), 0);
    EXPECT_EQ(get_int32_pos_bit(0x80000000u, 32), 1);
    EXPECT_EQ(get_int32_pos_bit(0xffffffffu, 0), 0);
    EXPECT_EQ(get_int32_pos_bit(0xffffffffu, 33), 0);
    EXPECT_TRUE(offer(2003, 6).isBought(0b100));
    EXPECT_FALSE(offer(2000, 6).isBought(0xffffffffu));
    EXPECT_FALSE(offer(2033, 6).isBought(0xffffffffu));
}

// 0b1010 sets bits 2 and 4. Offers of equal price keep the order of the list, which is why 1002
// stands before 1003 when neither is bought.
TEST(PayRulesTest, OffersNotYetBoughtComeFirstAndTheDearerBeforeTheCheaper) {
    const std::vector offers = {offer(1001, 6), offer(1002, 30), offer(1003, 30), offer(1004, 100)};
    // 1002 and 1004 have been bought.
    EXPECT_THAT(idsOf(offersInPageOrder(offers, 0b1010)), ElementsAre(1003, 1001, 1004, 1002));
    EXPECT_THAT(idsOf(offersInPageOrder(offers, 0)), ElementsAre(1004, 1002, 1003, 1001));
    EXPECT_TRUE(hasUnboughtOffer(offers, 0b0111));
    EXPECT_FALSE(hasUnboughtOffer(offers, 0b1111));
    EXPECT_FALSE(hasUnboughtOffer({}, 0));
}

// The mark follows each offer's own bit, whatever order the page has put the list in.
TEST(PayRulesTest, AnExtraIsOfferedOnceAndTheBonusAfterIt) {
    // 1005 stands first but owns bit 5, so reading the mask by list position would fail here. 1001
    // has no extra: once 1005 is bought there is nothing left to claim, although 1001 is not.
    const std::vector offers = {offer(1005, 200, 2000), offer(1001, 6)};
    EXPECT_EQ(bonusText(offers[0], 0), "再送2000钻石(仅限1次)");
    EXPECT_EQ(bonusText(offers[0], 1u << 4), "再送200钻石");
    EXPECT_EQ(bonusText(offers[1], 0), "再送6钻石");
    EXPECT_TRUE(hasUnclaimedExtra(offers, 0b00001));
    EXPECT_FALSE(hasUnclaimedExtra(offers, 0b10000));
}

// The distance is given in tenths of the money shown and is cut, not rounded: 1234 gives 123 and 9
// gives 0. Level 16 is the last, so there the number is ignored.
TEST(PayRulesTest, TheVipLineCountsWholeUnitsOfMoneyToTheNextLevel) {
    EXPECT_EQ(vipDistanceText(15, 1234), "再充123元, 享受vip-16特权.");
    EXPECT_EQ(vipDistanceText(3, 9), "再充0元, 享受vip-4特权.");
    EXPECT_EQ(vipDistanceText(16, 0), "vip等级已达到最高.");
}

class PaymentTest : public GameTest {
protected:
    Zan_RoleData& role_ = *Zan_RoleData::getInstance();
};

TEST_F(PaymentTest, ACreditedPaymentEndsThePurchaseAndSaysWhatCame) {
    // Set by hand as if a purchase were under way; the reply alone has to clear it.
    NSDataExchange::g_bInCharge = true;
    // After the result come the paid total, 0x3C = 60, and a flag that picks the first-recharge
    // text over the plain one.
    receiveHex(10196, "01 0000003C 01");
    EXPECT_FALSE(NSDataExchange::g_bInCharge);
    EXPECT_EQ(role_.getGoldPay(), 60);
    EXPECT_THAT(shownText(), HasSubstr("首充大礼包"));
    receiveHex(10196, "01 00000078 00");
    // The toasts that come with the diamonds leave the box in place.
    Zan_Message::showMessage("钻石+600");
    Zan_Message::removeALLMessage();
    EXPECT_EQ(toastText(), "钻石+600");
    EXPECT_THAT(shownText(), HasSubstr("充值成功!"));
    receiveHex(10196, "03");
    EXPECT_EQ(toastText(), "订单重复");
    receiveHex(10191, "04 0003 616263");
    EXPECT_THAT(boxText(), HasSubstr("充值收据非法."));
}

}  // namespace
