/*
 * Drives the shop's goods cells and the bulk-buy dialog by taps and compares what they show and
 * send. Some tests open the dialog alone on goods made up on the spot, others open a page whose
 * rows come from a shop's list. A tap on a row either sends a purchase at once or opens the
 * dialog, whose count then goes into the request. The fixture writes the page's layout and sets
 * the coins before anything is shown.
 */
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/shop/view/Vey_LayerMultiBuy.h"
#include "Game/shop/view/Zan_ShopBase.h"
#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::HasSubstr, testing::IsEmpty, testing::Not;

// The look of a cell follows the parity of its goods id: 12006 becomes a plain cell, 12001 a gift
// pack. The layout it loads is the one that the fixture writes.
struct Page : Vey_ShopPageBase, BulkBuyHost {
    explicit Page(uint16_t shopId) : Vey_ShopPageBase(shopId, 1) {}

    void init() override { loadLayout("page.ccbi"); }
    void bind(LayoutBinder& layout) override {
        Vey_ShopPageBase::bind(layout);
        layout.member("page", pageNode_);
    }
    void onResetWnd() override {
        showGoods(listGoods(), [this](uint16_t id) {
            using Look = Zan_ShopSubItem::Look;
            return make<Zan_ShopSubItem>(getShopID(), id, id % 2 == 0 ? Look::plain : Look::giftPack);
        });
    }
};

class GoodsCellTest : public WidgetTest {
protected:
    // The tests also use the distance between the two as a row number, so both must stay in the
    // list of the resolve shop, five places apart.
    static constexpr uint16_t unlimited = 12001, onlyOnce = 12006;

    GoodsCellTest() {
        setScreen({640, 960});
        Zan_RoleData::getInstance()->setResolveCoin(2'147'000'000);
        writeFile(
            "page.ccbi",
            R"(<stack name="page" size="100%"><node name="SubItemPositionSign" size="580,900"/></stack>)");
    }

    Page* openPage(uint16_t shopId) {
        Page* page = show(make<Page>(shopId));
        runSeconds(0.1f);
        return page;
    }
    // The goods are often a temporary that ends with the call, so a dialog that kept a mere
    // reference would read a dead object at the next tap. Limit and price come from this argument,
    // not from the goods of the cell.
    Node* openDialog(const Zan_ShopGoodsItem& goods) {
        const auto cell = make<Zan_ShopSubItem>(ShopId::resolve, unlimited, Zan_ShopSubItem::Look::plain);
        return show(make<Vey_LayerMultiBuy>(goods, cell));
    }
    void tapTimes(const std::string& button, int times) {
        while (times-- > 0) tapButton(button);
    }
    static std::string countIn(const Node* dialog) { return words(part(dialog, "m_pBuyNumber")); }
};

// The most is what is left or 100, whichever is smaller, and a limit of -1 means none: 5 - 2 gives
// 3, while 500 - 20 = 480 is cut to 100. Reaching what is left is silent; pushing past 100 raises
// a toast, worded differently with and without a limit.
TEST_F(GoodsCellTest, TheCountStopsAtWhatIsLeftAndSpeaksOnlyAtAHundred) {
    const struct {
        int32_t limit, bought;
        std::string_view most, toast;
    } cases[] = {{5, 2, "3", ""},
                 {500, 450, "50", ""},
                 {-1, 700, "100", "已达到单次数量上限"},
                 {500, 20, "100", "当前一次性购买最大数量100"}};
    for (const auto& [limit, bought, most, toast] : cases) {
        Node* dialog = openDialog({.buyNum = limit, .realBuyNum = bought});
        tapTimes("onBuyInc10", 10);
        tapButton("onBuyInc1");
        EXPECT_EQ(countIn(dialog), most);
        EXPECT_EQ(toastText(), toast);
        tapButton("onMultiCloseClick");
    }
}

// The count starts at 1, so both minus buttons begin grey. One tap makes it 2 and even -10 is
// live; +10 stops at 5 of 5 and greys the plus buttons. With 4 of 5 bought, 1 is both the least
// and the most.
TEST_F(GoodsCellTest, CountButtonsAreGreyedWhereTheyCanDoNothing) {
    // Live buttons after the taps, in the order -10, -1, +1, +10.
    const struct {
        int32_t limit, bought;
        std::string_view taps;
        std::array<bool, 4> live;
    } cases[] = {{5, 0, "", {false, false, true, true}},
                 {5, 0, "onBuyInc1", {true, true, true, true}},
                 {5, 0, "onBuyInc10", {true, true, false, false}},
                 {5, 4, "", {false, false, false, false}},
                 {-1, 0, "onBuyInc10", {true, true, true, true}},
                 // At the most at once the more buttons stay live: they say so.
                 {-1, 0, "onBuyInc100", {true, true, true, true}}};
    for (const auto& [limit, bought, taps, live] : cases) {
        SCOPED_TRACE(testing::Message() << limit << " " << bought << " " << taps);
        Node* dialog = openDialog({.buyNum = limit, .realBuyNum = bought});
        // No button has this name: it marks the case that needs ten taps of +10 to reach a
        // hundred.
        if (taps == "onBuyInc100")
            tapTimes("onBuyInc10", 10);
        else if (!taps.empty())
            tapButton(std::string(taps));
        const char* names[] = {"m_pDec10Btn", "m_pDec1Btn", "m_pInc1Btn", "m_pInc10Btn"};
        for (size_t button = 0; button < 4; ++button)
            EXPECT_EQ(part<Button>(dialog, names[button])->isEnabled(), live[button]) << names[button];
        tapButton("onMultiCloseClick");
    }
}

TEST_F(GoodsCellTest, WhatCannotBePaidIsRefusedAndTheDialogStays) {
    const struct {
        Currency currency;
        int32_t price;
        std::string_view toast;
    } cases[] = {{Currency::resolveCoins, 191'000'000, "货币不足"},
                 {Currency::eggPoints, 1, "金蛋积分不足"},
                 {Currency::resolveCoins, 400'000'000, "货币不足"}};
    for (const auto& [currency, price, toast] : cases) {
        // Without a limit the count can grow until the price alone decides. At 400,000,000 each,
        // ten pieces come to 4,000,000,000, which a signed 32-bit total would wrap to a negative
        // sum that looks affordable.
        Node* dialog = openDialog({.buyNum = -1, .price = price, .coinType = currency});
        tapButton("onBuyInc10");
        tapButton("onMultiBuyClick");
        EXPECT_EQ(part(dialog, "m_pTotalCost")->getColor(), colors::red);
        EXPECT_EQ(toastText(), toast);
        tapButton("onMultiCloseClick");
    }
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(GoodsCellTest, APlainCellBuysASinglePieceAtOnceAndThenIsSoldOut) {
    Page* page = openPage(ShopId::resolve);
    screenshot("plain-goods");
    // The list begins at 12001 and runs without gaps up to here, so 12006 is row 5.
    const Node* cell = page->getTableView().getRow(onlyOnce - unlimited);
    // While the page node is hidden a tap on the cell must send nothing; the same tap works once
    // the node is back.
    page->ShowPageNode(false);
    tap(part(cell, "buy"));
    EXPECT_THAT(sentIds(), IsEmpty());
    page->ShowPageNode(true);
    tap(part(cell, "buy"));
    EXPECT_EQ(sentHex(), "29D0 2712 2EE6 01");
    receive(ShopBuyResult{1});
    runSeconds(0.1f);
    EXPECT_EQ(words(part(cell, "canbuynum")), "0");
    EXPECT_FALSE(part<MenuItem>(cell, "buy")->isEnabled());
}

// Row 0 has no limit, so its tap opens the dialog. The rebuild then replaces the cells while the
// dialog is open, and the purchase must not depend on the tapped one: the count goes from 1 to 2
// and is sent as 02.
TEST_F(GoodsCellTest, TheDialogStillBuysAfterThePageRemadeItsCells) {
    Page* page = openPage(ShopId::resolve);
    tap(part(page->getTableView().getRow(0), "buy"));
    page->dirty();
    runSeconds(0.5f);
    tapButton("onBuyInc1");
    tapButton("onMultiBuyClick");
    EXPECT_EQ(sentHex(), "29D0 2712 2EE1 02");
    EXPECT_THAT(shownText(), Not(HasSubstr("购买数量")));
}

// A shop number that the tables do not know gives no rows, and opening its page must not fail.
TEST_F(GoodsCellTest, AnUnknownShopHasAnEmptyPage) {
    EXPECT_EQ(openPage(1)->getTableView().getCount(), 0);
}

}  // namespace
