#include "Game/player/data/RoleMessages.h"
#include "Game/pve/data/Zan_ExplorerManager.h"
#include "Game/shop/view/explorer/Zan_NodeItemShop.h"
#include "engine/controls/MenuItem.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::IsEmpty;

constexpr uint16_t stall = 8888, soldOut = 8001, coinGoods = 8002;
constexpr uint32_t now = 100'000;

class ExplorerShopTest : public WidgetTest {
protected:
    ExplorerShopTest() {
        setScreen({640, 960});
        setServerTime(now);
        Zan_ExplorerManager::getInstance();
        receive(RoleInfoReply{{.coin = 3999, .gold = 9}});
    }

    /// The pedlar's stall with two goods, open for so many seconds more; the first is bought up.
    void openStall(uint32_t secondsLeft, bool counted = true) {
        receive(ShopEncounterReply{{{stall, now + secondsLeft, {soldOut, coinGoods}}}});
        if (counted) receive(ShopBuyNumReply{{{stall, soldOut, 1, 2}}});
        panel_ = show(make<Zan_NodeItemShop>());
        runFrames(2);
    }
    Node* row(int index) const { return panel_->getTableView().getRow(index); }
    std::string timeLeft() const { return words(part(panel_, "m_pRefreshTime")); }

    Zan_NodeItemShop* panel_ = nullptr;
};

TEST_F(ExplorerShopTest, TheStallCountsDownToItsCloseAndThenWaitsForTheNextGoods) {
    openStall(5);
    EXPECT_EQ(timeLeft(), "00:00:05");
    runSeconds(4);
    EXPECT_EQ(timeLeft(), "00:00:01");
    EXPECT_FALSE(isWaiting());
    runSeconds(1.1f);
    EXPECT_EQ(timeLeft(), "00:00:00");
    EXPECT_TRUE(isWaiting());
    receive(ShopAutoRefresh{{1234, now + 600, {6001}}});
    runFrames(2);
    EXPECT_TRUE(isWaiting()) << "another shop's goods";
    receive(ShopAutoRefresh{{stall, now + 3600, {coinGoods}}});
    runFrames(2);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(panel_->getTableView().getCount(), 1);
    EXPECT_EQ(timeLeft(), "00:59:55");
}

TEST_F(ExplorerShopTest, WhatIsSoldOutOrTooDearIsNotBought) {
    openStall(3600);
    screenshot("stall");
    EXPECT_EQ(words(part(row(0), "canbuynum")), "0");
    EXPECT_FALSE(part<MenuItem>(row(0), "buy")->isEnabled());
    EXPECT_EQ(part(row(1), "money")->getColor(), (Color{128, 0, 0}));
    tap(part(row(1), "buy"));
    EXPECT_EQ(toastText(), "金币不足");
    EXPECT_THAT(sentIds(), IsEmpty());

    receive(RoleInfoReply{{.coin = 4000, .gold = 9}});
    panel_->dirty();
    runFrames(2);
    sentIds();
    EXPECT_EQ(part(row(1), "money")->getColor(), colors::white);
    tap(part(row(1), "buy"));
    EXPECT_EQ(sentHex(), "29D0 22B8 1F42 01");
    EXPECT_TRUE(isWaiting());
    receive(ShopBuyResult{1});
    runFrames(2);
    EXPECT_EQ(toastText(), "购买成功");
    EXPECT_EQ(words(part(row(1), "canbuynum")), "0");
    // Another shop's purchase is none of the stall's.
    receive(ShopBuyResult{1});
    runFrames(2);
    EXPECT_EQ(words(part(row(1), "canbuynum")), "0");
}

TEST_F(ExplorerShopTest, ARefreshNeedsANoteOrTenDiamonds) {
    openStall(3600);
    tapButton("onQuickFreeClick");
    EXPECT_EQ(toastText(), "钻石和黑市货币都不足");
    EXPECT_THAT(sentIds(), IsEmpty());
    receive(RoleInfoReply{{.gold = 10}});
    sentIds();
    tapButton("onQuickFreeClick");
    EXPECT_EQ(sentHex(), "29E0 22B8");
    EXPECT_TRUE(isWaiting());
    receive(ShopRefreshResult{1, {{stall, now + 7200, {coinGoods}}}});
    runFrames(2);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(timeLeft(), "02:00:00");

    // A refused refresh leaves the goods, and the count goes on.
    tapButton("onQuickFreeClick");
    receive(ShopRefreshResult{2});
    runFrames(2);
    EXPECT_EQ(toastText(), "钻石不足");
    runSeconds(2);
    EXPECT_EQ(timeLeft(), "01:59:58");
}

TEST_F(ExplorerShopTest, AStallOpenedBeforeItsCountsAsksForThemOnce) {
    openStall(3600, false);
    EXPECT_EQ(sentHex(), "29CD");
    EXPECT_TRUE(isWaiting());
    receive(ShopBuyNumReply{{{stall, soldOut, 1, 2}}});
    runFrames(2);
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(words(part(row(0), "canbuynum")), "0");
    EXPECT_THAT(sentIds(), IsEmpty());
}

}  // namespace
