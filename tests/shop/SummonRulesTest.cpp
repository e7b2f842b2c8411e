#include <gmock/gmock.h>

#include "Game/shop/view/summon/SummonPage.h"
#include "Game/shop/view/summon/Zan_LayerRewardTen.h"

namespace {

TEST(SummonRulesTest, TheFreeDrawComesStrictlyAfterItsTimeEvenWhereTheClockWraps) {
    EXPECT_FALSE(Zan_ShopManager::freeDrawReady(1000, 86400, 87400));
    EXPECT_TRUE(Zan_ShopManager::freeDrawReady(1000, 86400, 87401));
    EXPECT_TRUE(Zan_ShopManager::freeDrawReady(0, 0, 1));
    // Unsigned: a last time near the end of the clock wraps past zero and is ready at once.
    EXPECT_TRUE(Zan_ShopManager::freeDrawReady(0xffffff00u, 0x200, 0x200));
}

TEST(SummonRulesTest, ADrawOfSeveralTakesTheOwnedTicketsUpToTen) {
    const std::pair<uint32_t, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {10, 10}, {11, 10}, {500, 10}};
    for (const auto [owned, taken] : cases) EXPECT_EQ(SummonPage::ticketsOfManyDraw(owned), taken) << owned;
}

TEST(SummonRulesTest, TheResultsTellTheTwoEquipmentBoxesApartByTheLastBoxAndPickTheirLayoutByPayment) {
    using Ten = Zan_LayerRewardTen;
    EXPECT_EQ(Ten::boxOf(Ten::monsters, trainerEquipmentBoxId), SummonBox::monster);
    EXPECT_EQ(Ten::boxOf(Ten::equipment, 24002), SummonBox::equipment);
    EXPECT_EQ(Ten::boxOf(Ten::equipment, trainerEquipmentBoxId), SummonBox::trainerEquipment);

    EXPECT_EQ(Ten::layoutOf(Ten::monsters, DrawKind::tenByDiamonds), "ccbfiles/gui_reward_ten.ccbi");
    EXPECT_EQ(Ten::layoutOf(Ten::equipment, DrawKind::oneByDiamonds), "ccbfiles/gui_reward_ten2.ccbi");
    EXPECT_EQ(Ten::layoutOf(Ten::monsters, DrawKind::manyByTickets), "ccbfiles/gui_reward_ten3.ccbi");
    EXPECT_EQ(Ten::layoutOf(Ten::equipment, DrawKind::oneByTicket), "ccbfiles/gui_reward_ten3.ccbi");
}

}  // namespace
