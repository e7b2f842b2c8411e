/*
 * Checks the page of limited-time offers: how prices fill a row, when a buy is sent, and what
 * replies do to the page. The fixture fixes the clock and the player's purse, then open() delivers
 * the offers before it makes the page. Later messages reach the page that is already open, and a
 * few frames are run before it is looked at.
 */
#include "Common/text/Zan_TextMgr.h"
#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/Vey_DiscountManager.h"
#include "Game/shop/view/panic/Vey_LayerPanicBuy.h"
#include "engine/controls/MenuItem.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::IsEmpty;

constexpr uint32_t now = 100'000;

// The sale is running, from ten seconds before now to an hour after. Two buys are allowed, so a
// `bought` of 2 sells the offer out.
p_panic_buy_config offer(uint32_t id, p_sell_reward_unit price, uint32_t bought = 0) {
    return {id, std::move(price), {.items = {{22002, 3}}}, bought, 2, 40, now - 10, now + 3600};
}

class PanicBuyTest : public WidgetTest {
protected:
    // The managers are fetched first so that they exist when the role's reply arrives. 100
    // diamonds is the purse that the prices below are measured against.
    PanicBuyTest() {
        setScreen({640, 960});
        setServerTime(now);
        Zan_RoleData::getInstance();
        Vey_DiscountManager::getInstance();
        receive(RoleInfoReply{{.coin = 500, .gold = 100}});
    }
    Vey_LayerPanicBuy* open(std::vector<p_panic_buy_config> offers) {
        receive(PanicBuyInfoReply{1, std::move(offers), "先到先得"});
        auto* page = show(make<Vey_LayerPanicBuy>());
        runFrames(2);
        // Drops what opening the page has sent, so that a test sees its own requests only.
        sentIds();
        return page;
    }
    Node* row(Vey_LayerPanicBuy* page, int index) { return page->getTableView().getRow(index); }
};

// The offers arrive as 2, 1 and are shown in that order, from row 1 on. Icons count from 1 and
// names from 0, so m_pIcon2 and name1 share the middle slot. The second offer asks for four
// things, and its item gets no slot.
TEST_F(PanicBuyTest, PricesFillTheSlotsFromTheMiddleForOneAndStopAtThree) {
    Vey_LayerPanicBuy* page =
        open({offer(2, {.goldNum = 20}),
              offer(1, {.goldNum = 5, .coinNum = 9, .reputationNum = 1, .items = {{20011, 1}}}, 2)});
    screenshot("panic-buy");
    const Node* single = row(page, 1);
    EXPECT_FALSE(part(single, "m_pIcon1")->getParent()->isVisible());
    EXPECT_TRUE(part(single, "m_pIcon2")->getParent()->isVisible());
    EXPECT_EQ(words(part(single, "name1")), "钻石");
    EXPECT_EQ(words(part(single, "num1")), "100 / 20");
    EXPECT_EQ(part(single, "num1")->getColor(), colors::green);

    const Node* full = row(page, 2);
    EXPECT_EQ(words(part(full, "name0")) + words(part(full, "name1")) + words(part(full, "name2")),
              "金币钻石徽章");
    EXPECT_EQ(words(part(full, "m_pEveryone")), "0/2");
    EXPECT_FALSE(part<MenuItem>(full, "m_pCollectBt")->isEnabled());
}

// The second tap falls while the first request is unanswered and sends nothing. The id has more
// than 16 bits: cut short, 0x10001 would become 1. A refusal frees the page for the next buy as a
// success does.
TEST_F(PanicBuyTest, OneBuyIsOutAtATimeAndItsWholeIdIsSent) {
    Vey_LayerPanicBuy* page = open({offer(0x10001, {.goldNum = 20})});
    tap(part(row(page, 1), "m_pCollectBt"));
    tap(part(row(page, 1), "m_pCollectBt"));
    EXPECT_EQ(sentHex(), "4FB4 00010001");
    EXPECT_FALSE(page->cs_panicbuy_once(1));
    receiveHex(20405, "07");
    runFrames(2);
    EXPECT_EQ(toastText(), getText("30000029"));
    EXPECT_TRUE(page->cs_panicbuy_once(1));
    // One reward of kind 6, an item packed into 32 bits: 0x55F2 is item 22002 and the low half is
    // the count, 3.
    receiveHex(20405, "01 0001 06 55F20003");
    runFrames(2);
    EXPECT_THAT(shownText(), testing::HasSubstr("获得白银宝箱*3"));
}

TEST_F(PanicBuyTest, AShortPlayerIsOfferedARecharge) {
    Vey_LayerPanicBuy* page = open({offer(3, {.goldNum = 101})});
    tap(part(row(page, 1), "m_pCollectBt"));
    EXPECT_THAT(boxText(), testing::HasSubstr("钻石不足"));
    EXPECT_THAT(sentIds(), IsEmpty());
}

// The new list's sale ended a second before now, so the rows already on the page have to go, row 0
// included.
TEST_F(PanicBuyTest, AnEndedSaleHidesItsRows) {
    Vey_LayerPanicBuy* page = open({offer(3, {.goldNum = 1})});
    receive(PanicBuyInfoReply{1, {{3, {}, {}, 0, 1, 1, now - 100, now - 1}}, ""});
    runFrames(2);
    EXPECT_EQ(row(page, 0), nullptr);
    EXPECT_EQ(row(page, 1), nullptr);
}

}  // namespace
