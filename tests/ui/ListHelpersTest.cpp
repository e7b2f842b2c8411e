/*
 * Checks the scrolling row list and the pager by dragging and tapping in a holder 400 wide and 300
 * high. Both get their nodes from makeRow() and are judged mainly by where a row or page then
 * stands. Showing again with other content keeps the place as far as the new length allows.
 */
#include "Game/ui/view/Pager.h"
#include "Game/ui/view/RowList.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;

constexpr Size rowSize{100, 100};
constexpr int dragFrames = 10;
constexpr int restFrames = 20;

Ref<Node> makeRow(int tag) {
    auto row = make<Layer>();
    row->setContentSize(rowSize);
    row->setTag(tag);
    return row;
}

class ListHelpersTest : public engine::EngineTest {
protected:
    ListHelpersTest() { holder_->setContentSize({400, 300}); }

    static Point centerOf(const Node* node) { return node ? node->getWorldBounds().center() : Point{-1, -1}; }

    Node* holder_ = show(make<Node>());
};

TEST_F(ListHelpersTest, RowsAreCentredInTheirPlacesAndReportTaps) {
    RowList vertical, horizontal = RowList::horizontal(), grid = RowList::grid(2);
    // In the grid of two columns a place is 200 wide, so index 2 starts the second line, centred
    // at (100, 150).
    const std::pair<RowList*, Point> thirdRows[] = {
        {&vertical, {200, 50}}, {&horizontal, {250, 150}}, {&grid, {100, 150}}};
    std::vector<int> taps;
    for (const auto& [list, center] : thirdRows) {
        list->setOnRowTapped([&](int index) { taps.push_back(index); });
        list->show(holder_, 3, makeRow);
        EXPECT_EQ(centerOf(list->getRow(2)), center);
        tap(center);
    }
    tap({300, 250});
    tap({300, 150});  // The grid's empty place.
    EXPECT_THAT(taps, ElementsAre(2, 2, 2, 1));
}

TEST_F(ListHelpersTest, AListKeepsItsItemsAndItsPlaceWhileRowsComeAndGo) {
    RowList list;
    // The vector is gone after this statement, while rows come and go with later scrolling, so the
    // list must hold the items itself.
    list.show(holder_, std::vector{10, 11, 12, 13, 14, 15, 16, 17}, makeRow);
    list.scrollToRow(4);
    EXPECT_EQ(list.getRow(4)->getTag(), 14);
    EXPECT_EQ(list.getRow(0), nullptr);

    list.show(holder_, rowSize, 20, makeRow);
    EXPECT_EQ(centerOf(list.getRow(4)), (Point{200, 250}));
    list.show(holder_, std::vector{1, 2, 3, 4}, makeRow);
    // Four rows make 400 and the view shows 300, so the former place of 400 is cut back to 100.
    EXPECT_EQ(list.getScroll(), 100);
    list.show(holder_, std::vector<int>{}, makeRow);
    EXPECT_EQ(list.getRow(1), nullptr);
    EXPECT_EQ(holder_->getChildren().size(), 1u);
}

TEST_F(ListHelpersTest, AStoredPlaceWaitsForTheRows) {
    RowList list = RowList::grid(3);
    list.setScroll(250);
    // Showing no rows must not cut the stored 250 to 0. The 31 rows that follow make 11 lines,
    // 1100 high, so 250 fits.
    list.show(holder_, 0, makeRow);
    list.show(holder_, 31, makeRow);
    EXPECT_EQ(list.getScroll(), 250);
    list.scrollToEnd();
    EXPECT_EQ(centerOf(list.getRow(30)).y, 50);
}

TEST_F(ListHelpersTest, AHolderMayOutliveItsListAndItsPager) {
    // Both objects die at the end of their statements while their nodes stay in the holder. The
    // drags and the tap must not call back into them; not crashing is the whole test.
    RowList{}.show(holder_, 50, makeRow);
    Pager{}.show(holder_, 5, makeRow);
    drag({300, 50}, {50, 50});
    holder_->getChildren().back()->removeFromParent();
    drag({200, 50}, {200, 290});
    tap({200, 150});
}

TEST_F(ListHelpersTest, APagerTurnsOnAFlickOrPastHalfAPage) {
    Pager pager;
    std::vector<int> reported;
    pager.setOnPageChanged([&](int page) {
        reported.push_back(page);
        pager.show(holder_, 3, makeRow);
    });
    pager.show(holder_, 3, makeRow);
    // Half a page is 200. A drag of -130 with a rest before release springs back; without one it
    // is a flick and turns, and -220 turns despite the rest. Drags past either end leave the page
    // and report nothing.
    const struct {
        float distance;
        int rest;
        int page;
    } swipes[] = {{130, 0, 0},  {-60, 0, 0}, {-130, restFrames, 0}, {-130, 0, 1}, {-220, restFrames, 2},
                  {-300, 0, 2}, {130, 0, 1}};
    for (const auto& swipe : swipes) {
        drag({200, 150}, {200 + swipe.distance, 150}, dragFrames, swipe.rest);
        runSeconds(0.3f);
        EXPECT_EQ(pager.getPage(), swipe.page);
        EXPECT_EQ(centerOf(pager.getPageNode(swipe.page)), (Point{200, 150}));
    }
    EXPECT_THAT(reported, ElementsAre(1, 2, 1));
}

TEST_F(ListHelpersTest, APagerOpensOnAChosenPageAndATapDoesNotUndoATurn) {
    Pager pager;
    pager.setPage(7);
    pager.show(holder_, 5, makeRow);
    EXPECT_EQ(centerOf(pager.getPageNode(4)), (Point{200, 150}));
    pager.turnTo(3);
    // Lands while the turn is under way and must not send the pager back to page 4, where
    // setPage(7) was clamped.
    tap({200, 150});
    runSeconds(0.3f);
    EXPECT_EQ(centerOf(pager.getPageNode(3)), (Point{200, 150}));
}

}  // namespace
