/*
 * Runs the sweep window and one of its rows in a widget scene on simulated time. Rows appear one
 * after another, and the end line, with or without a warning, follows the last. The tests step
 * through frames and seconds, then read visibility, texts and the offset of the list from the
 * nodes.
 */
#include "Game/player/data/RoleMessages.h"
#include "Game/pve/view/campaign/Zan_LayerSweep.h"
#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"
#include "tests/support/game/WidgetTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view noTriesLeft = "训练师，您的冒险次数不足了！";

class SweepWindow : public WidgetTest {
protected:
    /// Each run pays 100 coins and one sword.
    Zan_LayerSweep* open(size_t runs, uint16_t energy) {
        // The energy has to be known before the window is made, as the warning at the end depends
        // on it.
        receive(RoleUpdateEnergy{.left = energy});
        SweepReward run;
        run.coin = 100;
        run.itemDrops = {{.itemTypeID = 10401, .itemNum = 1}};
        return scene()->addChild(make<Zan_LayerSweep>(std::vector<SweepReward>(runs, run)));
    }

    // Searches depth first and returns null if there is no table. The cast is needed because
    // children are handed out as const, while the tests scroll the table.
    static TableView* tableOf(const Node* root) {
        for (const Node* child : root->getChildren()) {
            if (auto* table = dynamic_cast<TableView*>(const_cast<Node*>(child))) return table;
            if (TableView* table = tableOf(child)) return table;
        }
        return nullptr;
    }

    static bool isOver(const Node* window) { return part(window, "m_pNodeEnd")->isVisible(); }
    static const Label& warning(const Node* window) { return *part<Label>(window, "m_pEnergyLow"); }
};

TEST_F(SweepWindow, TheEndFollowsTheLastRowAndWarnsOfRunsThatWereCutShort) {
    struct Case {
        size_t runs;
        uint16_t energy;
        /// Until the end line shows.
        float seconds;
        bool warns;
        /// That the tries ran out, rather than the layout's word on the energy.
        bool saysWhy;
    };
    for (const auto& [runs, energy, seconds, warns, saysWhy] : {
             // The first row is there at once and each further one takes half a second, so 3 runs
             // need 1 second and 10 need 4.5. Fewer than ten runs warn of the tries even with
             // energy left; ten runs warn only at energy 0, with the other text.
             Case{1, 30, 0, true, true},
             Case{3, 30, 1, true, true},
             Case{10, 30, 4.5f, false, false},
             Case{10, 0, 4.5f, true, false},
         }) {
        SCOPED_TRACE(testing::Message() << runs << " runs, energy " << energy);
        const Zan_LayerSweep* window = open(runs, energy);
        runFrames(1);
        EXPECT_EQ(isOver(window), seconds == 0);
        runSeconds(seconds + 0.1f);
        EXPECT_TRUE(isOver(window));
        EXPECT_EQ(warning(window).isVisible(), warns);
        if (warns) EXPECT_EQ(warning(window).getText() == noTriesLeft, saysWhy);
        const_cast<Zan_LayerSweep*>(window)->removeFromParent();
    }
}

TEST_F(SweepWindow, AFingerOnTheListKeepsItWhereItIsWhileRowsStillCome) {
    const Zan_LayerSweep* window = open(10, 30);
    TableView* table = tableOf(window);
    ASSERT_NE(table, nullptr);
    // Six rows are out by now, the sixth at 2.5 seconds, and the seventh is due at 3. The touch
    // thus begins between two rows.
    runSeconds(2.6f);
    const Point untouched = table->getOffset();
    ASSERT_NE(untouched, table->maxOffset()) << "the list has scrolled to show the newest row";

    const Point grip = table->getWorldBounds().center();
    touch(engine::TouchPhase::began, grip);
    runFrame();
    touch(engine::TouchPhase::moved, grip + Point{0, -30});
    runFrame();
    ASSERT_TRUE(table->isDragging());
    // Taken after the drag has moved the list, so that only the rows arriving in the next 1.2
    // seconds could change it.
    const Point held = table->getOffset();
    runSeconds(1.2f);
    EXPECT_EQ(table->getOffset(), held) << "the rows that came under the finger did not move the list";
    touch(engine::TouchPhase::ended, grip + Point{0, -30});

    runSeconds(3);
    EXPECT_TRUE(isOver(window));
    // The rows that came while the finger held the list were revealed all the same.
    table->setOffset(table->maxOffset());
    runFrame();
    EXPECT_THAT(words(window), AllOf(HasSubstr("第7次冒险"), HasSubstr("第10次冒险")));
}

TEST_F(SweepWindow, ARowShowsTheFirstSixDropsOfARun) {
    SweepReward run;
    run.coin = 50;
    // Every drop has its own count, so the text tells which ones are shown: x6 is the sixth, and
    // x7 and x8 must be missing. The index 2 passed below is shown as run 3.
    for (uint16_t count = 1; count <= 8; ++count)
        run.itemDrops.push_back({.itemTypeID = 10401, .itemNum = count});
    const auto* row = place(make<Zan_NodeSweepUnit>(run, 2));
    EXPECT_THAT(words(row), HasSubstr("第3次冒险"));
    EXPECT_THAT(words(row), AllOf(HasSubstr("x6"), Not(HasSubstr("x7")), Not(HasSubstr("x8"))));
    screenshot("sweep-row");
}

}  // namespace
