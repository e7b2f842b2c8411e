/*
 * Drives the VIP shop from the server's messages to the cells on screen. The fixture fixes the
 * clock and a role of VIP level 3, list feeds a set of goods to the shop interface, and open puts
 * the window over a bare main scene. The tests then follow a purchase through its request, its
 * reply, the bought count and the window of rewards. A list has to be received before the window
 * opens, since the first rows are read right after.
 */
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/rewards/view/Zan_LayerRewardMore.h"
#include "Game/shop/Vey_VIPShopInterface.h"
#include "Game/shop/view/vip/Vey_LayerMainVIPShop.h"
#include "Game/shop/view/vip/Vey_ShopIngots.h"
#include "Game/ui/RunningScene.h"
#include "engine/controls/Button.h"
#include "tests/support/game/BareMainScene.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::ElementsAre, testing::IsEmpty;

constexpr uint32_t now = 100'000;

// Goods with a limit of 2 and prices 100 and 60, so used = 2 means sold out. The level, the place
// within it, the reward and the bought count are what the tests vary.
p_activity_vip_shop goods(uint8_t vip, uint8_t shell, Zan_RewardData reward = {.gold = 5},
                          uint32_t used = 0) {
    return {vip, shell, VipShopCost::diamonds, 2, used, 100, 60, std::move(reward), 1, ""};
}

class VipShopTest : public WidgetTest {
protected:
    VipShopTest() {
        setScreen({640, 960});
        setServerTime(now);
        Vey_FunctionManager::getInstance();
        Zan_RoleData::getInstance();
        // Level 3 is what later decides who may buy: goods of level 4 stay out of reach.
        receive(RoleInfoReply{{.vipLevel = 3, .gold = 1000}});
        // The result is dropped: the call clears what the setup sent, so that sentHex shows the
        // test's own request.
        sentIds();
    }
    Vey_VIPShopInterface& shop() { return *findEntrance<Vey_VIPShopInterface>(); }
    void list(std::vector<p_activity_vip_shop> all) {
        // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit, so a swapped or missing unit
        // shows in the time left.
        receive(ActivityVipShopReply{now + 90061, std::move(all)});
    }
    /// In the main scene's slot, which the rewards of a purchase go over.
    Vey_LayerMainVIPShop* open() {
        auto* main = scene()->addChild(make<BareMainScene>(), 0, Tag::mainScene);
        const auto window = make<Vey_LayerMainVIPShop>();
        main->replaceSubLayer(window, false);
        runFrames(2);
        // The pointer outlives the local Ref because the main scene now holds the window; it is
        // good only as long as the window stays there.
        return window.get();
    }
    static std::vector<int> levels(const std::vector<p_activity_vip_shop>& all) {
        std::vector<int> vips;
        for (const auto& each : all) vips.push_back(each.vip);
        return vips;
    }
};

TEST_F(VipShopTest, GoodsAreListedByLevelAndABuyIsLookedUpWhenItsReplyComes) {
    list({goods(3, 1), goods(1, 1), goods(2, 1)});
    EXPECT_THAT(levels(shop().getGoods()), ElementsAre(1, 2, 3));
    EXPECT_EQ(shop().getMaxVip(), 3);
    std::vector<PropInfo> contents;
    // No goods were listed for level 4, so the lookup reports false instead of giving another
    // level's contents.
    EXPECT_FALSE(shop().getBoxRewardInfoByIndex(contents, 4, 1));
    // The goods of one level keep the server's order.
    list({goods(2, 1), goods(1, 1), goods(2, 2), goods(1, 2), goods(2, 3)});
    std::vector<std::pair<int, int>> places;
    for (const auto& each : shop().getGoods()) places.emplace_back(each.vip, each.shell);
    EXPECT_THAT(places, ElementsAre(std::pair(1, 1), std::pair(1, 2), std::pair(2, 1), std::pair(2, 2),
                                    std::pair(2, 3)));

    shop().cs_activity_vip_shop_buy(2, 1);
    // The message number comes first, then the level and the place in one byte each.
    EXPECT_EQ(sentHex(), "2EC0 02 01");
    // A new list empties the old one under the buy.
    list({goods(2, 1, {.gold = 5}, 1)});
    receive(ActivityVipShopBuyResult{1});
    runFrames(2);
    // The new list said 1 bought, and the reply adds one to that entry. The buy is therefore
    // remembered by level and place; a kept pointer or index would refer to the replaced list.
    EXPECT_EQ(shop().getDetailByVipAndShell(2, 1)->used, 2u);
    receive(ActivityVipShopBuyResult{1});
    EXPECT_EQ(shop().getDetailByVipAndShell(2, 1)->used, 2u) << "no buy is out";
    receive(ActivityVipShopBuyResult{3});
    EXPECT_EQ(toastText(), "购买次数不足");
}

// The end, then each goods: level, place, currency, limit, bought, both prices, the reward record (five
// amounts, the items, the monsters), the box's picture and the name.
TEST_F(VipShopTest, TheListIsReadFieldByField) {
    // Hex groups follow the order above: 00030D40 is 200000, C350 is 50000, 7530 is 30000, 4E21 is
    // item 20001 and 13B0 is monster 5040. Lists are preceded by a two-byte count and the name by
    // its length in bytes, 6 for two characters.
    receiveHex(11966,
               "00030D40 0001"
               "03 02 02 00000005 00000001 0000C350 00007530"
               "00000064 00000000 00000000 0000000A 00000000 0001 4E21 0001 00 0003 0001 0000 0001 13B0"
               "0007 0006 E58DA1E58C85");
    EXPECT_EQ(shop().getEndTime(), 200'000u);
    ASSERT_EQ(shop().getGoods().size(), 1u);
    const p_activity_vip_shop& goods = shop().getGoods().front();
    EXPECT_EQ(goods.vip, 3);
    EXPECT_EQ(goods.shell, 2);
    EXPECT_EQ(goods.costType, VipShopCost::coins);
    EXPECT_EQ(goods.total, 5u);
    EXPECT_EQ(goods.used, 1u);
    EXPECT_EQ(goods.money, 50'000u);
    EXPECT_EQ(goods.now, 30'000u);
    EXPECT_EQ(goods.reward.coin, 100u);
    EXPECT_EQ(goods.reward.gold, 10u);
    ASSERT_EQ(goods.reward.items.size(), 1u);
    EXPECT_EQ(goods.reward.items[0].typeID, 20001);
    EXPECT_EQ(goods.reward.items[0].count, 3);
    ASSERT_EQ(goods.reward.gers.size(), 1u);
    EXPECT_EQ(goods.reward.gers[0].typeID, 5040);
    EXPECT_EQ(goods.boxIcon, 7);
    EXPECT_EQ(goods.name, "卡包");
}

TEST_F(VipShopTest, LevelsWithoutGoodsHaveTabsThatKeepTheGoodsShown) {
    list({goods(2, 1), goods(5, 1), goods(5, 2)});
    Vey_LayerMainVIPShop* window = open();
    screenshot("vip-shop");
    EXPECT_EQ(window->getTableView().getCount(), 0) << "level 1 has none";
    // Level 5 has two goods, which gives the table rows to keep in the next step.
    window->updataTableview(5);
    runFrames(2);
    EXPECT_EQ(window->getTableView().getCount(), 2);
    // Level 3 has no goods: the chosen level moves on to 3 while the two rows of level 5 remain.
    window->updataTableview(3);
    runFrames(2);
    EXPECT_EQ(window->getVip(), 3);
    EXPECT_EQ(window->getTableView().getCount(), 2);
}

// The gift page's name and count never part, and read at a size of their own: one line within the gift's
// slot, no smaller than the page's other small texts.
TEST_F(VipShopTest, AGiftsNameStaysWithItsCountOnOneReadableLine) {
    const auto* gift = place(make<Vey_NodeVipGiftIcon>(uint16_t{20001}, 220u, 0, false));
    runFrames(1);
    const Label* label = part<Label>(gift, "m_pNameAndNum");
    EXPECT_EQ(label->getText(), "精灵球 * 220");
    EXPECT_LE(label->getContentSize().width, gift->getContentSize().width);
    // Labels of size 18 and 17 serve as rulers. A height between theirs also proves a single line,
    // as two lines would be taller than one of size 18.
    EXPECT_LE(label->getContentSize().height, make<Label>("精", 18)->getContentSize().height);
    EXPECT_GE(label->getContentSize().height, make<Label>("精", 17)->getContentSize().height);
}

TEST_F(VipShopTest, ACellTellsWhatIsLeftAndWhoMayBuy) {
    // Row 0 has used up both purchases, row 1 is untouched and the third lies above the role's
    // level, so each state of the button has its goods.
    list({goods(1, 1, {.items = {{.typeID = 20011, .count = 2}}}, 2), goods(1, 2), goods(4, 1)});
    Vey_LayerMainVIPShop* window = open();
    const Node* soldOut = window->getTableView().getRow(0);
    EXPECT_EQ(words(part(soldOut, "m_pBuyTimes")), "剩余购买次数:0/2");
    EXPECT_FALSE(part<Button>(soldOut, "m_pBuyBtn")->isEnabled());
    EXPECT_THAT(part(soldOut, "Icon1")->getChildren(), IsEmpty()) << "one reward stands in the middle";
    EXPECT_EQ(part(soldOut, "Icon2")->getChildren().size(), 1u);
    EXPECT_EQ(words(part(soldOut, "leftTime")), "01天01时01分01秒");

    // The goods stand whole in their list on the shortest screen.
    EXPECT_LE(part(soldOut, "size")->getContentSize().height,
              part(window, "Container2")->getContentSize().height);

    const Node* onSale = window->getTableView().getRow(1);
    EXPECT_TRUE(part<Button>(onSale, "m_pBuyBtn")->isEnabled());
    tap(part(onSale, "m_pBuyBtn"));
    // The request names level 1, place 2, the goods of the tapped row and not the first of the
    // level.
    EXPECT_EQ(sentHex(), "2EC0 01 02");
    receive(ActivityVipShopBuyResult{1});
    runFrames(2);
    EXPECT_TRUE(dynamic_cast<Zan_LayerRewardMore*>(window->getSubLayer()));
    window->getSubLayer()->popLayer(Reset::no);

    // Nothing of this one has been bought, so only the level can be what disables the button.
    window->updataTableview(4);
    runFrames(2);
    EXPECT_FALSE(part<Button>(window->getTableView().getRow(0), "m_pBuyBtn")->isEnabled()) << "VIP 3 < 4";
}

}  // namespace
