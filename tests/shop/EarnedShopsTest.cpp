#include "Game/player/data/RoleMessages.h"
#include "Game/player/data/ShopMessages.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/shop/view/Vey_LayerCommonShop.h"
#include "tests/support/game/WidgetTest.h"

namespace {

class EarnedShopsTest : public WidgetTest {
protected:
    EarnedShopsTest() { setScreen({640, 960}); }

    template <class Page>
    Page* open() {
        Page* page = show(make<Page>());
        runSeconds(0.1f);
        return page;
    }
    void redraw() { runSeconds(0.1f); }

    /// The goods' names in the order of the table, left to right and row by row.
    std::string names(GoodsPage& page) {
        std::string all;
        for (int place = 0; place < page.getTableView().getCount(); ++place) {
            all += (all.empty() ? "" : "|") + words(part(page.getTableView().getRow(place), "name"));
        }
        return all;
    }
};

// Mega pieces of one stone on tab 1, of the other on tab 2, the rest on tab 0; each tab last goods first.
TEST_F(EarnedShopsTest, TheHonourShopSortsItsGoodsByPieceAndABalanceLeavesTheTableAsItIs) {
    auto* page = open<Vey_LayerHonorShop>();
    EXPECT_EQ(names(*page), "训练师装备券|符文宝箱|觉醒星尘|转生水晶");
    const Node* firstRow = page->getTableView().getRow(0);

    receive(RoleUpdateHonor{777});
    redraw();
    EXPECT_EQ(words(part(page, "num")), "777");
    EXPECT_EQ(page->getTableView().getRow(0), firstRow) << "the table was made again";

    page->selectTab(1);
    redraw();
    EXPECT_EQ(names(*page), "磐岩石残片|疾风石残片");
    page->selectTab(2);
    redraw();
    EXPECT_EQ(names(*page), "深海石残片|烈焰石残片");
}

// Tab 0 holds two goods and four of the end of the list, tab 1 the eight between, tab 2 none. A purchase
// makes the table again where it was.
TEST_F(EarnedShopsTest, ThePvpShopsTabsTakeTheirGoodsByIdAndAPurchaseKeepsThePlace) {
    auto* page = open<Vey_LayerCommonShop>();
    EXPECT_EQ(page->getTableView().getCount(), 6);
    page->selectTab(2);
    redraw();
    EXPECT_EQ(page->getTableView().getCount(), 0);
    page->selectTab(1);
    redraw();
    EXPECT_EQ(page->getTableView().getCount(), 8);

    page->getTableView().setScroll(100);
    redraw();
    const Node* firstRow = page->getTableView().getRow(0);
    receive(ShopBuyResult{1});
    redraw();
    EXPECT_NE(page->getTableView().getRow(0), firstRow) << "the table was not made again";
    EXPECT_FLOAT_EQ(page->getTableView().getScroll(), 100);
}

}  // namespace
