#include "Game/items/data/ItemMessages.h"
#include "Game/shop/data/Vey_GoldenEggInterface.h"
#include "Game/shop/view/Vey_LayerMultiBuy.h"
#include "Game/shop/view/egg/Vey_LayerGoldenEggShop.h"
#include "Game/shop/view/egg/Vey_LayerMainGoldenEgg.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::IsEmpty;

constexpr uint32_t now = 100'000;

class GoldenEggTest : public WidgetTest {
protected:
    GoldenEggTest() {
        setScreen({640, 960});
        setServerTime(now);
        Vey_GoldenEggInterface::getInstance();
        receive(GoldenEggOpenReply{GoldenEggStatus::smashing, now + 3600});
    }

    /// So many of each of the four tools.
    void holdTools(uint16_t hammers, uint16_t charms) {
        receive(ItemBagPage{
            1, 1, {tool(1, EggTool::silverHammer, hammers), tool(2, EggTool::luckyCharm, charms)}});
    }
    static BagItemRecord tool(uint64_t uid, uint32_t id, uint16_t count) {
        return {{uid, static_cast<uint16_t>(id), 1, 0, count}};
    }
    Vey_LayerMainGoldenEgg* open() {
        auto* panel = show(Vey_LayerMainGoldenEgg::create());
        runFrames(2);
        sentIds();
        return panel;
    }
};

TEST_F(GoldenEggTest, TheLastCharmIsOnlyUsedWhenThePlayerSaysSo) {
    holdTools(3, 1);
    const Node* panel = open();
    tap(part(part(panel, "m_pNodeTool3"), "m_pMenuItem"));
    tapButton("onEggClick");
    EXPECT_THAT(boxText(), testing::HasSubstr("您的幸运魔咒即将耗尽"));
    tapButton("否");
    EXPECT_THAT(sentIds(), IsEmpty());
    tapButton("onEggClick");
    tapButton("是");
    EXPECT_EQ(sentHex(), "526F 00007D14 0001 00007D17");
    EXPECT_TRUE(isWaiting());
    receiveHex(21104, "01 00000020 0000");
    runSeconds(0.1f);
    EXPECT_FALSE(isWaiting());
    tapButton("onEggClick");
    EXPECT_THAT(sentIds(), IsEmpty()) << "the egg is still breaking";
    runSeconds(2);
    EXPECT_EQ(words(part(scene(), "m_pScoreTTF")), "32");
}

TEST_F(GoldenEggTest, EggsRefuseWithoutAHammerAndOnceSmashingIsOver) {
    holdTools(0, 0);
    open();
    tapButton("onEggClick");
    EXPECT_EQ(toastText(), "您的银锤数量不足");
    receive(GoldenEggOpenReply{GoldenEggStatus::exchanging, now + 3600});
    runFrames(2);
    tapButton("onEggClick");
    EXPECT_EQ(toastText(), "砸蛋时间结束，请及时兑换积分!");
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(GoldenEggTest, ExpiredPointsAreAskedForEverySecondUntilTheyAreGone) {
    receive(GoldenEggRoleInfoReply{{50, static_cast<int32_t>(now - 1)}});
    open();
    runSeconds(2.1f);
    EXPECT_EQ(sentHex(), "5273 | 5273");
    receive(GoldenEggRoleInfoReply{{0, static_cast<int32_t>(now - 1)}});
    runSeconds(2);
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(GoldenEggTest, ThePanelShowsThePointsThatTheShopSpent) {
    receive(GoldenEggRoleInfoReply{{360, static_cast<int32_t>(now + 3600)}});
    Vey_LayerMainGoldenEgg* panel = open();
    tapButton("onShopClick");
    receive(GoldenEggShopReply{1, {}, static_cast<int32_t>(now + 5)});
    runFrames(2);
    ASSERT_TRUE(dynamic_cast<Vey_LayerGoldenEggShop*>(panel->getSubLayer()));
    receive(GoldenEggPointsUpdate{{330, static_cast<int32_t>(now + 3600)}});
    runFrames(2);
    tapButton("onCloseClick");
    runFrames(2);
    EXPECT_FALSE(panel->getSubLayer());
    EXPECT_EQ(words(part(panel, "m_pScoreTTF")), "330");
}

TEST_F(GoldenEggTest, TheShopRedrawsOnNewGoodsAndClosesTheCountDialog) {
    const Vey_GoldenEggShopData hammers{
        3, {.items = {{.typeID = 32020, .count = 1}}}, 20, Currency::diamonds, UINT32_MAX, 0, ShopId::egg};
    receive(GoldenEggShopReply{1, {}, static_cast<int32_t>(now + 5)});
    auto* shop = show(make<Vey_LayerGoldenEggShop>());
    runFrames(2);
    EXPECT_EQ(shop->getTableView().getCount(), 0);
    receive(GoldenEggShopReply{1, {hammers}, static_cast<int32_t>(now + 5)});
    runFrames(2);
    ASSERT_EQ(shop->getTableView().getCount(), 1);
    tapButton("onBuy");
    ASSERT_TRUE(dynamic_cast<Vey_LayerMultiBuy*>(shop->getSubLayer()));
    receive(GoldenEggShopReply{1, {}, static_cast<int32_t>(now + 5)});
    runFrames(2);
    EXPECT_FALSE(shop->getSubLayer());
    EXPECT_EQ(shop->getTableView().getCount(), 0);
}

}  // namespace
