/*
 * Checks three pure functions of the VIP pages, which turn numbers into picture names, an amount
 * still to pay and a gift's count text.
 */
#include <gmock/gmock.h>

#include "Game/shop/data/VipRules.h"
#include "Game/shop/view/vip/Vey_ShopIngots.h"

namespace {

using testing::ElementsAre;

TEST(VipRulesTest, ALevelIsWrittenInOneDigitOrAsOneAndItsLastDigit) {
    EXPECT_THAT(vipLimitDigits(7), ElementsAre("vshop_7.png"));
    EXPECT_THAT(vipLimitDigits(12), ElementsAre("vshop_1.png", "vshop_2.png"));
    EXPECT_THAT(vipLimitDigits(10), ElementsAre("vshop_1.png", "vshop_0.png"));
}

// A level that the table lacks has no figure rather than another level's.
TEST(VipRulesTest, ThePaymentToALevelComesFromItsRowInWholeUnits) {
    // Rows are indexed by level, so three rows cover levels 0 to 2. Both 3 and -1 lie outside and
    // give nullopt, which a caller can tell from 0, nothing left to pay.
    std::vector<Zan_VipConfig> rows(3);
    rows[2].lvuppay = 1000;
    EXPECT_EQ(paymentToVipLevel(rows, 2, 1), 99);
    EXPECT_EQ(paymentToVipLevel(rows, 2, 995), 0);
    EXPECT_EQ(paymentToVipLevel(rows, 3, 0), std::nullopt);
    EXPECT_EQ(paymentToVipLevel(rows, -1, 0), std::nullopt);
}

TEST(VipRulesTest, AGiftCountIsWrittenWholeUpToSixDigits) {
    EXPECT_EQ(Vey_NodeVipGiftIcon::countText(25000), "25000");
    EXPECT_EQ(Vey_NodeVipGiftIcon::countText(999'999), "999999");
}

}  // namespace
