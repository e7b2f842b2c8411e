/*
 * Checks how a window ties the names in a layout to its members and tap handlers. The tests write
 * a small layout or take one from the package, then construct a window, whose constructor loads it
 * while bind() states the wanted names. A member whose name or kind doesn't fit is logged and
 * stays empty, and using it logs again instead of crashing. Other classes find nodes by number or
 * by name without a bind() of their own.
 */
#include "Game/ui/view/Vey_CcbAutoMemberWnd.h"
#include "Game/ui/view/Zan_CCBUIMemAutoBinding.h"
#include "Game/ui/view/Zan_TableCell.h"
#include "engine/controls/Button.h"
#include "tests/support/engine/EngineTest.h"

namespace {

constexpr std::string_view file = "test.ccbi";

struct Window : Zan_LayerWindow {
    using Zan_LayerWindow::loadResource, Zan_LayerWindow::timelines;

    // Loading belongs in this constructor and not in a base's: a virtual call reaches
    // Window::bind() only once construction has come this far, with the members below already
    // built.
    Window() { loadLayout(file); }

    // Numbers in the layout start at 1 and indices at 0: button1 lands in buttons[0], and a tap on
    // onTab2 calls onTab(1).
    void bind(LayoutBinder& layout) override {
        layout.member("title", title);
        layout.members("button{}", buttons);
        layout.button("onPlain", &Window::onPlain);
        layout.button("onSender", [this](Node* sender) { taps.push_back(sender->getTag()); });
        layout.buttons("onTab{}", 2, &Window::onTab);
    }
    void onPlain() { taps.push_back(-1); }
    void onTab(int index) { taps.push_back(index); }

    Member<Label> title;
    std::array<Member<Button>, 4> buttons;
    std::vector<int> taps;
};

using LayoutBinderTest = engine::EngineTest;

TEST_F(LayoutBinderTest, BindsMembersAndEveryFormOfHandler) {
    // The braces spread one button into four, from button1 with onPlain to button4 with onTab2.
    // All carry tag 7, but just onSender records it, hence -1, 7, 0, 1.
    writeFile(file, R"(<column><label name="title" text="a"/><node name="unknown"/>
        <button name="button{1..4}" tap="on{Plain|Sender|Tab1|Tab2}" size="80" tag="7"/></column>)");
    Window* window = show(make<Window>());
    for (Button* button : window->buttons) tap(button);
    EXPECT_EQ(window->title->getText(), "a");
    EXPECT_THAT(window->taps, testing::ElementsAre(-1, 7, 0, 1));
}

TEST_F(LayoutBinderTest, TheLastBindingWinsAndAHandlerEndsWithItsOwner) {
    writeFile(file, R"(<button name="button1" tap="onPlain" size="80"/>)");
    auto window = make<Window>();
    // Reads the layout a second time for the same window, so buttons[0] now points to the new row
    // and no longer to the constructor's.
    const Ref<Node> row = window->loadResource(file);
    EXPECT_EQ(window->buttons[0].get(), row.get());
    window = nullptr;
    // The row outlives its window here. There is nothing to assert: the tap must simply not run a
    // handler of the destroyed window.
    tap(show(row));
}

TEST_F(LayoutBinderTest, AMemberOfTheWrongKindOrMissingIsLoggedAndHarmless) {
    writeFile(file, R"(<node name="title"/>)");
    expectError("LayoutBinderTest.cpp function:");
    const auto window = make<Window>();
    const size_t afterReading = errors().size();
    EXPECT_GT(afterReading, 0u);
    EXPECT_FALSE(window->title);
    // The layout has no button1, so this call goes through an empty member: it is logged and the
    // title is lost.
    window->buttons[0]->setTitle("lost");
    EXPECT_GT(errors().size(), afterReading);
}

TEST_F(LayoutBinderTest, WithoutALayoutTimelinesStillComplete) {
    expectError(std::string(file));
    Window* window = show(make<Window>());
    expectError("missing timeline");
    bool completed = false;
    // Code that waits for an animation's end would hang if a missing timeline never reported, so
    // completion is expected with nothing to play.
    window->timelines()->setOnComplete([&] { completed = true; });
    window->timelines()->play("open");
    runFrames(2);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(Vey_CcbAutoMemberWnd::create(file));
}

TEST_F(LayoutBinderTest, TutorialAnchorsStartAtTag1100) {
    writeFile(file, R"(<stack><node name="tutorial" tag="{1100|1099}"/></stack>)");
    const auto window = make<Window>();
    const Node* root = window->getChildren().front();
    EXPECT_EQ(root->getChildByTag(1100)->getZOrder(), 100);
    EXPECT_EQ(root->getChildByTag(1099)->getZOrder(), 0);
}

TEST_F(LayoutBinderTest, NumberedMembersGoByTheirLeadingDigits) {
    struct Numbered : Zan_CCBUIMemAutoBinding {
        Numbered() { loadLayout(file); }
    };
    writeFile(file, R"(<stack><label name="{3|03|x|4th}" tag="{1..4}"/></stack>)");
    const auto window = make<Numbered>();
    // "3" and "03" both mean 3, and the later one, with tag 2, wins. "x" has no digits and is not
    // filed under 0; "4th" counts as 4.
    EXPECT_EQ(window->getItem(3)->getTag(), 2);
    EXPECT_EQ(window->getItem(0), nullptr);
    window->setItemText(4, "four");
    window->setItemText(5, "nowhere");
    EXPECT_EQ(static_cast<Label*>(window->getItem(4))->getText(), "four");
}

TEST_F(LayoutBinderTest, OfTwoMembersWithOneNameTheFirstIsFound) {
    writeFile(file, R"(<stack><node name="size" size="{10|20}"/></stack>)");
    // By name the first of two wins, giving 10 by 10, the reverse of the lookup by number.
    EXPECT_EQ(Vey_CcbAutoMemberWnd::measure(file, "size"), (Size{10, 10}));
    EXPECT_EQ(Vey_CcbAutoMemberWnd::measure(file, "other"), Size{});
}

// The package's own layouts: the strip of the PVE hub names its places by number, the activity button its
// size by name, and a window that expects other names or kinds there is told and goes on.
TEST_F(LayoutBinderTest, TheSampleLayoutsBindByNumberByNameAndComplainOfWhatTheyLack) {
    struct Numbered : Zan_CCBUIMemAutoBinding {
        Numbered() { loadLayout("ccbfiles/obj_command_list_pve.ccbi"); }
    };
    const auto strip = make<Numbered>();
    ASSERT_TRUE(strip->getItem(1) && strip->getItem(2));
    EXPECT_NE(strip->getItem(1), strip->getItem(2));
    EXPECT_EQ(strip->getItem(3), nullptr);
    strip->visiableItem(2, false);
    strip->itemAddChild(1, make<Node>(), 5);
    // The strip has no place 3, so this call must pass without effect.
    strip->itemAddChild(3, make<Node>(), 5);
    EXPECT_FALSE(strip->getItem(2)->isVisible());
    EXPECT_TRUE(strip->getItem(1)->getChildByTag(5));

    EXPECT_GT(Vey_CcbAutoMemberWnd::measure("ccbfiles/obj_event_btn.ccbi", "size").width, 0);
    const auto button = Vey_CcbAutoMemberWnd::create("ccbfiles/obj_event_btn.ccbi");
    ASSERT_TRUE(button);
    EXPECT_EQ((*button)["no such member"], nullptr);

    struct Expecting : Zan_LayerWindow {
        Expecting() { loadLayout("ccbfiles/obj_command_list_pve.ccbi"); }
        void bind(LayoutBinder& layout) override {
            layout.member("scrollsize", strip);
            layout.member("1", place);
            layout.member("3", missing);
        }
        Member<Label> strip;
        Member<Node> place, missing;
    };
    expectError("LayoutBinderTest.cpp function:");
    const auto window = make<Expecting>();
    const size_t afterReading = errors().size();
    EXPECT_GT(afterReading, 0u);
    EXPECT_FALSE(window->strip);
    EXPECT_TRUE(window->place);
    window->missing->setVisible(false);
    EXPECT_GT(errors().size(), afterReading);
}

TEST_F(LayoutBinderTest, ATableCellIncludesItsEdges) {
    const auto cell = make<Zan_TableCell>();
    cell->setContentSize({100, 50});
    cell->setPosition({10, 10});
    // The cell spans 10 to 110 across and 10 to 60 up, and a touch right on the far corner still
    // counts.
    EXPECT_TRUE(cell->checkInTouch({110, 60}));
    EXPECT_FALSE(cell->checkInTouch({110, 61}));
}

}  // namespace
