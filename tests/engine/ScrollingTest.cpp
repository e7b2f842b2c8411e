/*
 * Drives scroll views and tables with simulated fingers and the wheel, then checks offsets, filled
 * cells and taps. The fixture's table records each cell it fills in filled_ and each tap in taps_,
 * and its length is read from count_, so a test changes count_ and calls reload. Offsets are those
 * of the content within the view: 0 shows its bottom, and moving towards the top makes y more
 * negative. Glides and springs take frames, so tests settle the view before reading where it came
 * to rest.
 */
#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Shield.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Size viewSize{400, 300};
// Three rows fill the 300 high view. The usual ten rows are 1000 high, so the offset that shows
// the top is 300 - 1000 = -700.
constexpr Size cellSize{400, 100};
constexpr int dragFrames = 10;
constexpr int restFrames = 20;

class ScrollingTest : public EngineTest {
protected:
    ScrollView* showScroll(ScrollDirection direction, Size content = {2000, 2000}) {
        ScrollView* view = show(make<ScrollView>(viewSize, direction));
        view->getContainer()->setContentSize(content);
        return view;
    }

    /// Each cell has a button at its left and a menu item at its right.
    TableView* showTable(FillOrder order) {
        TableView* table = show(make<TableView>(viewSize));
        table->setFillOrder(order);
        table->setCellSize(cellSize);
        table->setCount([this] { return count_; });
        table->setOnCellTapped([this](int index, Point) { taps_.push_back(fmt::format("cell {}", index)); });
        table->setFill([this](Node& cell, int index) {
            filled_.push_back(index);
            // A cell that scrolls out is used again for another index, so its old controls must go
            // before the new ones are added.
            cell.removeAllChildren();
            prepare(cell.addChild(make<Button>()), {50, 50}, fmt::format("button {}", index));
            Menu* menu = cell.addChild(make<Menu>());
            menu->setPosition({});
            prepare(menu->addChild(make<MenuItem>()), {350, 50}, fmt::format("item {}", index));
        });
        // Comes last, since the cells are built from the count, size, order and fill set above.
        table->reload();
        return table;
    }

    void prepare(Tappable* control, Point at, std::string name) {
        control->setContentSize({100, 100});
        control->setPosition(at);
        // The name is captured by value, because the tap comes long after this call has returned.
        control->setOnTap([this, name](Node*) { taps_.push_back(name); });
    }
    void dragAndRest(Point from, Point by) { drag(from, from + by, dragFrames, restFrames); }
    void settle(ScrollView* view) {
        ASSERT_TRUE(runUntil([view] { return !view->isMoving(); }));
    }

    int count_ = 10;
    std::vector<int> filled_;
    std::vector<std::string> taps_;
};

TEST_F(ScrollingTest, FollowsTheFingerAlongItsAxisAndGlidesOnlyAfterAFlick) {
    ScrollView* view = showScroll(ScrollDirection::vertical);
    // The sideways 50 must be dropped, as the view scrolls only vertically. The finger then rests
    // for 20 frames, so no speed is left and the offset stays at exactly the dragged distance.
    dragAndRest({200, 250}, {-50, -200});
    settle(view);
    EXPECT_EQ(view->getOffset().x, 0);
    EXPECT_NEAR(view->getOffset().y, -200, 0.1);
    EXPECT_EQ(view->getScrollDistance(), Point{});

    // Without the rest, 200 over 10 frames leaves a speed of 20 per frame. The drag ends near
    // -400, so being below -450 soon after proves the glide.
    drag({200, 250}, {200, 50}, dragFrames);
    EXPECT_NEAR(view->getScrollDistance().y, -20, 0.1);
    runFrames(10);
    EXPECT_LT(view->getOffset().y, -450);
    view->stopMoving();
    const Point stopped = view->getOffset();
    runFrames(10);
    EXPECT_EQ(view->getOffset(), stopped);
}

TEST_F(ScrollingTest, SpringsBackFromPastAnEndUnlessItDoesNotBounce) {
    ScrollView* view = showScroll(ScrollDirection::both);
    // The view starts at offset 0, its end in both directions, so this drag pulls the content
    // beyond it.
    drag({100, 100}, {300, 250}, dragFrames);
    EXPECT_GT(view->getOffset().x, 20);
    settle(view);
    EXPECT_EQ(view->getOffset(), Point{});

    view->setBounces(false);
    drag({100, 100}, {300, 250}, dragFrames);
    EXPECT_EQ(view->getOffset(), Point{});
}

TEST_F(ScrollingTest, TheCallbackFiresAfterAReleaseAtRestAndMaySnapFromThere) {
    ScrollView* view = showScroll(ScrollDirection::horizontal);
    // Fires during the drag as well, so it waits for the finger to lift. The 0.25 seconds run
    // below just cover the 0.2 that the snap takes.
    view->setOnScroll([view] {
        if (!view->isDragging()) view->setOffset({-400, 0}, 0.2f);
    });
    dragAndRest({300, 100}, {-100, 0});
    runSeconds(0.25f);
    EXPECT_EQ(view->getOffset(), (Point{-400, 0}));
    EXPECT_FALSE(view->isMoving());
}

// On a slow device a finger that rests before letting go spans few frames: the speed that it leaves is
// the speed of the last moments, however few frames they took.
class SlowFramesTest : public ScrollingTest {
protected:
    // The drag and settle helpers step through this method, so overriding it slows every frame
    // they run.
    void runFrame() override { director().runFrame(slowFrameSeconds); }

    static constexpr float slowFrameSeconds = 0.1f;
};

TEST_F(SlowFramesTest, AReleaseAtRestStaysWhereTheFingerLeftItAndAFlickStillGlides) {
    ScrollView* view = showScroll(ScrollDirection::vertical);
    constexpr int framesInAThirdOfASecond = 3;
    drag({200, 250}, {200, 50}, 4, framesInAThirdOfASecond);
    settle(view);
    EXPECT_NEAR(view->getOffset().y, -200, 0.1);

    // The same drag without the rest: it brings the offset from -200 to -400, and the glide must
    // carry it at least 100 further.
    drag({200, 250}, {200, 50}, 4);
    settle(view);
    EXPECT_LT(view->getOffset().y, -500);
}

TEST_F(ScrollingTest, OfNestedViewsOnlyTheOneAlongTheDragMoves) {
    ScrollView* outer = showScroll(ScrollDirection::horizontal);
    ScrollView* inner =
        outer->getContainer()->addChild(make<ScrollView>(viewSize, ScrollDirection::vertical));
    inner->getContainer()->setContentSize({400, 2000});
    // Each drag has a main direction of 100 and a sideways part of 40. The view that does not own
    // the main direction must ignore its 40, so both end at exactly -100.
    dragAndRest({300, 250}, {-40, -100});
    dragAndRest({300, 250}, {-100, -40});
    EXPECT_NEAR(inner->getOffset().y, -100, 0.1);
    EXPECT_NEAR(outer->getOffset().x, -100, 0.1);
}

TEST_F(ScrollingTest, AViewRemovedInMidDragComesBackAtRest) {
    // The strong reference keeps the view alive while it is out of the scene. The touch ends in
    // that time, so the view has to give up the drag by itself.
    const Ref<ScrollView> view = showScroll(ScrollDirection::vertical);
    touch(TouchPhase::began, {200, 50});
    touch(TouchPhase::moved, {200, 250});
    view->removeFromParent(Cleanup::no);
    touch(TouchPhase::ended, {200, 250});
    show(view);
    settle(view);
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(view->getOffset(), Point{});
}

TEST_F(ScrollingTest, ATableOpensAtItsTopWhicheverWayItFills) {
    // Filled from the bottom, the last three of ten cells are at the top. Emptying the list here
    // keeps them out of the next check.
    EXPECT_EQ(showTable(FillOrder::bottomUp)->getOffset(), (Point{0, -700}));
    EXPECT_THAT(std::exchange(filled_, {}), ElementsAre(7, 8, 9));
    EXPECT_EQ(showTable(FillOrder::topDown)->getOffset(), (Point{0, -700}));
    EXPECT_THAT(filled_, ElementsAre(0, 1, 2));
}

TEST_F(ScrollingTest, ReloadKeepsTheOffsetAsFarAsTheContentReaches) {
    TableView* table = showTable(FillOrder::topDown);
    table->setOffset({0, -500});
    // Six rows reach only to 300 - 600 = -300, so -500 is pulled in. Content shorter than the view
    // hangs from the top: one row sits at 300 - 100 = 200, none at 300. Growing from there to ten
    // rows opens at the top again, at -700.
    const std::pair<int, float> steps[] = {{20, -500}, {6, -300}, {1, 200}, {0, 300}, {10, -700}};
    for (const auto& [count, offset] : steps) {
        count_ = count;
        table->reload();
        EXPECT_EQ(table->getOffset().y, offset) << count;
    }
}

TEST_F(ScrollingTest, OnlyVisibleCellsExistAndTheyAreReused) {
    count_ = 10000;
    TableView* table = showTable(FillOrder::topDown);
    const Node* first = table->getCell(0);
    filled_.clear();
    // Moves down by one row: cell 0 leaves, and its node must be the one that now shows cell 3.
    table->setOffset(table->getOffset() + Point{0, 100});
    EXPECT_EQ(table->getCell(0), nullptr);
    EXPECT_EQ(table->getCell(3), first);
    table->refreshCell(2);
    // Cell 500 is not on the screen, so refreshing it fills nothing and the list below has no
    // entry for it.
    table->refreshCell(500);
    table->setOffset({});
    EXPECT_THAT(filled_, ElementsAre(3, 2, 9997, 9998, 9999));
    EXPECT_EQ(table->getContainer()->getChildren().size(), 3u);
}

TEST_F(ScrollingTest, ATapGoesToTheControlOrElseTheCellButADragOnlyScrolls) {
    TableView* table = showTable(FillOrder::topDown);
    // The middle row, cell 1, spans y 100 to 200. The three x values hit its button, its bare
    // middle and its menu item.
    for (const float x : {50.f, 200.f, 350.f}) tap({x, 150});
    EXPECT_THAT(std::exchange(taps_, {}), ElementsAre("button 1", "cell 1", "item 1"));

    // Each drag starts on one of the three targets and moves 50, so the offset goes from -700 to
    // -550 and no tap may be recorded.
    for (const float x : {50.f, 200.f, 350.f}) dragAndRest({x, 150}, {0, 50});
    EXPECT_NEAR(table->getOffset().y, -550, 0.1);
    tap({50, 320});  // On the clipped half of the top row.
    EXPECT_THAT(taps_, ElementsAre());
}

TEST_F(ScrollingTest, ADragOutlivesTheButtonItStartedOn) {
    TableView* table = showTable(FillOrder::topDown);
    touch(TouchPhase::began, {50, 50});
    touch(TouchPhase::moved, {50, 100});
    // Refilling the cells removes the button under the finger. The drag must go on from its start:
    // 500 in all, from -700 to -200.
    table->reload();
    runFrames();
    touch(TouchPhase::moved, {50, 550});
    EXPECT_NEAR(table->getOffset().y, -200, 0.1);
}

TEST_F(ScrollingTest, TheWheelScrollsWithinTheEndsAndNotThroughAShield) {
    TableView* table = showTable(FillOrder::topDown);
    // The wheel takes points of the surface, not of the world, so the point is converted first.
    const Point over = director().worldToSurface({200, 150});
    director().handleWheel(over, 1);
    EXPECT_EQ(table->getOffset().y, -700);
    director().handleWheel(over, -1);
    EXPECT_GT(table->getOffset().y, -700);

    // Twice the window's size, so it covers the point wherever its anchor lies. Without the
    // shield, this wheel step would take the table back towards -700.
    show(make<Shield>())->setContentSize(windowSize() * 2);
    director().handleWheel(over, 1);
    EXPECT_GT(table->getOffset().y, -700);
}

}  // namespace
}  // namespace engine
