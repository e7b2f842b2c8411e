/*
 * Plain tests call static functions of the shop, the summon page and the results window with
 * numbers alone. The two fixtures run real widgets instead: server messages go in through receive,
 * a button is tapped, and the outcome is read from the toast, the sent request or the scene.
 */
#include <gmock/gmock.h>

#include "Game/items/data/ItemMessages.h"
#include "Game/player/data/ItemIds.h"
#include "Game/shop/view/summon/SummonPage.h"
#include "Game/shop/view/summon/Zan_LayerRewardTen.h"
#include "Game/shop/view/summon/Zan_LayerShopBox.h"
#include "tests/support/game/WidgetTest.h"

namespace {

// The arguments are the last free draw, the wait and the time now. With 1000 + 86400 = 87400, the
// second 87400 itself is still too early. In 32 bits 0xffffff00 + 0x200 comes to 0x100, which a
// clock of 0x200 has already passed.
TEST(SummonRulesTest, TheFreeDrawComesStrictlyAfterItsTimeEvenWhereTheClockWraps) {
    EXPECT_FALSE(Zan_ShopManager::freeDrawReady(1000, 86400, 87400));
    EXPECT_TRUE(Zan_ShopManager::freeDrawReady(1000, 86400, 87401));
    EXPECT_TRUE(Zan_ShopManager::freeDrawReady(0, 0, 1));
    // Unsigned: a last time near the end of the clock wraps past zero and is ready at once.
    EXPECT_TRUE(Zan_ShopManager::freeDrawReady(0xffffff00u, 0x200, 0x200));
}

TEST(SummonRulesTest, ADrawOfSeveralTakesTheOwnedTicketsUpToTen) {
    // Each pair is tickets owned, tickets taken. A lone ticket gives 0, as it makes no draw of
    // several; 11 and 500 stop at 10.
    const std::pair<uint32_t, int> cases[] = {{0, 0}, {1, 0}, {2, 2}, {10, 10}, {11, 10}, {500, 10}};
    for (const auto [owned, taken] : cases) EXPECT_EQ(SummonPage::ticketsOfManyDraw(owned), taken) << owned;
}

TEST(SummonRulesTest, TheResultsTellTheTwoEquipmentBoxesApartByTheLastBoxAndPickTheirLayoutByPayment) {
    using Ten = Zan_LayerRewardTen;
    // The last box matters for equipment alone: monsters stay monsters even when the trainer box
    // is passed.
    EXPECT_EQ(Ten::boxOf(Ten::monsters, trainerEquipmentBoxId), SummonBox::monster);
    EXPECT_EQ(Ten::boxOf(Ten::equipment, 24002), SummonBox::equipment);
    EXPECT_EQ(Ten::boxOf(Ten::equipment, trainerEquipmentBoxId), SummonBox::trainerEquipment);

    // Diamonds give monsters and equipment a layout each; tickets lead both to the same third one.
    EXPECT_EQ(Ten::layoutOf(Ten::monsters, DrawKind::tenByDiamonds), "ccbfiles/gui_reward_ten.ccbi");
    EXPECT_EQ(Ten::layoutOf(Ten::equipment, DrawKind::oneByDiamonds), "ccbfiles/gui_reward_ten2.ccbi");
    EXPECT_EQ(Ten::layoutOf(Ten::monsters, DrawKind::manyByTickets), "ccbfiles/gui_reward_ten3.ccbi");
    EXPECT_EQ(Ten::layoutOf(Ten::equipment, DrawKind::oneByTicket), "ccbfiles/gui_reward_ten3.ccbi");
}

class TenResultsTest : public WidgetTest {};

// Drawing several again with the one ticket left is refused here; with none the server is asked, and
// answers that tickets are short.
TEST_F(TenResultsTest, DrawingSeveralAgainNeedsMoreThanOneTicketUnlessNoneIsLeft) {
    // Each button closes the window first.
    const auto drawSeveralAgain = [this] {
        std::vector<DrawKind> drawn;
        // The Ref keeps the window alive after it closes, so its parent can still be asked for.
        auto window = make<Zan_LayerRewardTen>(RewardValues(2, {RewardKind::monster, 5040, 1}),
                                               Zan_LayerRewardTen::monsters);
        window->setTarget([&drawn](DrawKind kind) { drawn.push_back(kind); });
        show(window);
        runSeconds(0.1f);
        tapButton("onBuyTenAgainClick");
        EXPECT_FALSE(window->getParent());
        return drawn;
    };
    using testing::ElementsAre, testing::IsEmpty;
    // Five tickets, then the same item set to 0, then a new item holding one.
    receive(ItemNew{{{{101, ItemId::monsterTicket, 1, 0, 5}}}});
    EXPECT_THAT(drawSeveralAgain(), ElementsAre(DrawKind::manyByTickets));
    receive(ItemUpdate{{{101, 0}}});
    EXPECT_THAT(drawSeveralAgain(), ElementsAre(DrawKind::manyByTickets));
    EXPECT_EQ(toastText(), "");

    receive(ItemNew{{{{102, ItemId::monsterTicket, 1, 0, 1}}}});
    EXPECT_THAT(drawSeveralAgain(), IsEmpty());
    EXPECT_EQ(toastText(), "道具数量不足");
}

class BoxListTest : public WidgetTest {};

// A row for each box with its two prices; a draw asks for that box, and several rewards open the ten results.
TEST_F(BoxListTest, EachBoxDrawsOnceOrTenTimesAndSeveralRewardsShowAsTen) {
    // Called for its side effect: the manager has to exist before the prices arrive.
    Zan_ShopManager::getInstance();
    // Each row is a box, its price for one draw and its price for ten, here nine times the first:
    // 9 * 280 = 2520.
    receive(BoxShopInfoReply{{{24001, 280, 2520}, {24002, 160, 1440}, {trainerEquipmentBoxId, 240, 2160}}});
    const Ref<Zan_LayerShopBox> page = make<Zan_LayerShopBox>();
    show(page);
    runSeconds(0.1f);
    const std::string text = textIn(page.get());
    for (const char* price : {"280", "2520", "160", "1440", "240", "2160"})
        EXPECT_THAT(text, testing::HasSubstr(price));

    // The button is found by its text, so this price must belong to one button only.
    tapButton("1440");
    const BoxShop asked = sent<BoxShop>();
    EXPECT_EQ(asked.boxID, 24002);
    EXPECT_EQ(asked.drawType, DrawKind::tenByDiamonds);
    EXPECT_TRUE(isWaiting());

    // Two rewards are already enough to open the window of ten.
    receive(BoxShopResult{{1, {{TypedReward::monster(5040), TypedReward::monster(5040)}}}});
    EXPECT_FALSE(isWaiting());
    const auto& shown = scene()->getChildren();
    EXPECT_TRUE(std::ranges::any_of(
        shown, [](const Ref<Node>& child) { return dynamic_cast<Zan_LayerRewardTen*>(child.get()); }));
}

}  // namespace
