#include "desktop/crawl/BlanksOnScreen.h"

#include "engine/controls/TableView.h"
#include "engine/nodes/Label.h"
#include "tests/support/engine/EngineTest.h"

namespace desktop {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using BlanksOnScreenTest = EngineTest;

Ref<Label> labelAt(std::string_view name, std::string_view text, Point at) {
    const auto label = make<Label>(text);
    label->setLayoutName(std::string(name));
    label->setPosition(at);
    return label;
}

// A caption whose text the code took away is blank; one that was made empty, or that is not seen, is not.
TEST_F(BlanksOnScreenTest, ACaptionMadeWithATextAndShownWithoutOneIsBlank) {
    Label* taken = show(labelAt("m_pName", "名字", {320, 800}));
    Label* madeEmpty = show(labelAt("m_pCount", "", {320, 700}));
    Label* hidden = show(labelAt("m_pHidden", "隐藏", {320, 600}));
    Label* offScreen = show(labelAt("m_pAway", "远处", {-400, 600}));
    runFrame();
    EXPECT_THAT(blanksOnScreen(), IsEmpty()) << "every caption shows what it was made with";

    for (Label* label : {taken, madeEmpty, hidden, offScreen}) label->setText(" ");
    hidden->setOpacity(0);
    runFrame();
    EXPECT_THAT(blanksOnScreen(), ElementsAre("blank label: engine::Scene m_pName"));
}

// An empty list is an empty box unless its window shows a line that says that there is nothing yet.
TEST_F(BlanksOnScreenTest, AListWithNothingInItIsAnEmptyBoxUnlessALineSaysSo) {
    const auto table = make<TableView>(Size{400, 300}, ScrollDirection::vertical);
    table->setLayoutName("m_pTable");
    table->setPosition({120, 300});
    table->setCellSize({400, 100});
    int rows = 0;
    table->setCount([&rows] { return rows; });
    table->setFill([](Node&, int) {});
    show(table)->reload();
    runFrame();
    EXPECT_THAT(blanksOnScreen(), ElementsAre("empty box: engine::Scene m_pTable"));

    Label* hint = show(labelAt("m_pEmptyHint", "暂无战报", {320, 450}));
    runFrame();
    EXPECT_THAT(blanksOnScreen(), IsEmpty()) << "its window says that there is nothing";

    hint->setVisible(false);
    rows = 2;
    table->reload();
    runFrame();
    EXPECT_THAT(blanksOnScreen(), IsEmpty()) << "it has rows";
}

}  // namespace
}  // namespace desktop
