/*
 * Checks how windows hand over one slot of their parent: pushed in place, a window takes the slot
 * and its pop puts the covered one back; pushed on top, it leaves the window below where it is; as
 * a replacement, it inherits or drops the way back. The tests run frames and then look at the
 * tree, at redraw counters and at weak references that tell when a window was freed. Further tests
 * apply this to the command bar and to the child layers of Zan_LayerWindowEx.
 */
#include "Game/ui/view/Zan_LayerWindow.h"

#include "Game/ui/RunningScene.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Zan_LayerWindowEx.h"
#include "Game/ui/view/Zan_LayerWindowTransition.h"
#include "engine/actions/Actions.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;

// Counts redraws and marks the window again from inside the redraw. A test that expects a single
// redraw over several frames thus also shows that such a mark does not start an endless round.
template <class Base>
struct Counting : Base {
    void onResetWnd() override {
        ++redraws;
        this->dirty();
    }
    int redraws = 0;
};
using Window = Counting<Zan_LayerWindow>;

// Puts first_ between two plain nodes of the same z-order. Equal z-order leaves the position among
// the children as the sole difference, so a window put back at the end of the list fails
// expectInSlot().
class LayerWindowTest : public engine::EngineTest {
protected:
    LayerWindowTest() {
        holder_->addChild(make<Node>(), slotZOrder);
        holder_->pushLayer(first_ = make<Window>(), Push::onTop);
        first_->setZOrder(slotZOrder);
        holder_->addChild(make<Node>(), slotZOrder);
    }

    // Returns a weak reference on purpose: the local strong one ends here, so the window lives
    // just as long as the tree or the back stack holds it, and tests can ask whether it is gone.
    static Weak<Window> push(Zan_LayerWindow* onto, Push where = Push::inPlace) {
        const auto window = make<Window>();
        onto->pushLayer(window, where);
        return window;
    }

    static Weak<Window> replace(Zan_LayerWindow* old, BackStack backStack) {
        const auto window = make<Window>();
        old->replaceLayer(window, backStack);
        return window;
    }

    void expectInSlot(Zan_LayerWindow* window) {
        ASSERT_EQ(holder_->getChildren().size(), 3u);
        EXPECT_EQ(holder_->getChildren()[1], window);
        EXPECT_EQ(holder_->getSubLayer(), window);
    }

    static constexpr int slotZOrder = 99;
    Window* holder_ = show(make<Window>());
    Ref<Window> first_;
};

TEST_F(LayerWindowTest, RedrawsOnceHoweverOftenItWasMarked) {
    first_->dirty();
    first_->dirty();
    EXPECT_EQ(first_->redraws, 0);
    runFrames(3);
    EXPECT_EQ(first_->redraws, 1);
}

TEST_F(LayerWindowTest, EveryWindowRedrawsOnceAfterStoresChangedUnlessItKeepsWhatItShows) {
    struct Keeping : Window {
        Keeping() { keepWhatItShows(); }
    };
    const auto keeping = make<Keeping>();
    holder_->addChild(keeping);
    keeping->dirty();
    runFrames(2);
    const std::array before{holder_->redraws, first_->redraws, keeping->redraws};

    StoreChanges bag, purse;
    bag.changed();
    purse.changed();
    runFrames(2);
    // Two stores changed, yet one redraw is expected. The extra parentheses keep the macro from
    // splitting at the commas inside the braces.
    EXPECT_THAT((std::array{holder_->redraws, first_->redraws, keeping->redraws}),
                ElementsAre(before[0] + 1, before[1] + 1, before[2]));
}

TEST_F(LayerWindowTest, OneAddedByATimerIsRedrawnBeforeItIsFirstDrawn) {
    const auto late = make<Window>();
    // Marked while still outside the tree; the mark has to last until the timer has added the
    // window.
    late->dirty();
    holder_->timers().once("open", 0, [&] { holder_->addChild(late); });
    runFrames();
    EXPECT_EQ(late->redraws, 1);
}

TEST_F(LayerWindowTest, APushedWindowTakesThePlaceAndGivesItBack) {
    // The move takes 0.1 seconds, but the window is covered before a frame runs. A second later x
    // is still 0, and after the pop it reaches 50: a covered window's actions pause and are not
    // lost.
    first_->runAction(engine::actions::moveTo(0.1f, {50, 0}));
    const auto child = push(first_);
    runSeconds(1);
    expectInSlot(child);
    EXPECT_EQ(child->getLogicParent(), first_);
    EXPECT_EQ(first_->getPosition().x, 0);

    child->popLayer(Reset::yes);
    runSeconds(1);
    expectInSlot(first_);
    EXPECT_FALSE(child);
    EXPECT_EQ(first_->redraws, 1);
    EXPECT_EQ(first_->getPosition().x, 50);
}

TEST_F(LayerWindowTest, AReplacementPopsBackToWhereTheReplacedOneWould) {
    const auto replaced = push(first_);
    const auto replacement = make<Window>();
    // The replacement takes over the replaced window's way back, so its pop leads to first_ and
    // not to an empty slot.
    holder_->replaceSubLayer(replacement);
    expectInSlot(replacement);
    replacement->popLayer(Reset::no);
    runFrames();
    expectInSlot(first_);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(first_->redraws, 0);
}

TEST_F(LayerWindowTest, DroppingTheBackStackFreesItAndThatOfTheSubLayer) {
    // Gives up the fixture's strong reference, which would otherwise keep the window alive
    // whatever the stack does.
    const Weak<Window> bottom = std::exchange(first_, nullptr);
    // The callback holds the window that owns the timer, a cycle that reference counting alone
    // can't free. Dropping the stack has to release the callback as well.
    bottom->timers().once("cycle", 5, [self = Ref<Window>(bottom)] {});
    const auto top = push(push(bottom));
    const auto covered = push(top, Push::onTop);
    covered->timers().once("cycle", 5, [self = Ref<Window>(covered)] {});
    push(covered);

    // By now two windows lie beneath top, and covered, which was pushed on top of it, lies beneath
    // another. After the drop, popping fresh leads nowhere: the slot empties and the two plain
    // nodes remain.
    const auto fresh = replace(top, BackStack::drop);
    runFrames();
    expectInSlot(fresh);
    EXPECT_FALSE(bottom || top || covered);
    fresh->popLayer(Reset::no);
    EXPECT_EQ(holder_->getSubLayer(), nullptr);
    EXPECT_EQ(holder_->getChildren().size(), 2u);
}

TEST_F(LayerWindowTest, AWindowOnTopResetsItsParentOnlyWhenAsked) {
    // Reset::no has to come first: the counter is not set back between rounds, so after Reset::yes
    // it would no longer be 0.
    for (const Reset reset : {Reset::no, Reset::yes}) {
        const auto popUp = push(first_, Push::onTop);
        EXPECT_EQ(popUp->getLogicParent(), first_);
        popUp->popLayer(reset);
        EXPECT_EQ(first_->getSubLayer(), nullptr);
        runFrames();
        EXPECT_EQ(first_->redraws, reset == Reset::yes ? 1 : 0);
    }
}

TEST_F(LayerWindowTest, ASecondPopOfOneWindowLeavesTheStackAlone) {
    const auto middle = push(first_);
    const auto top = push(middle);
    top->popLayer(Reset::no);
    top->popLayer(Reset::no);
    expectInSlot(middle);
}

TEST_F(LayerWindowTest, AWindowThatPopsAsItEntersLeavesThePusherInPlace) {
    // Pops itself while pushLayer() is still at work on the same slot, so the push must cope with
    // its window having left before it returns.
    struct Refusing : Zan_LayerWindow {
        void onEnter() override {
            Zan_LayerWindow::onEnter();
            popLayer(Reset::no);
        }
    };
    first_->pushLayer(make<Refusing>(), Push::inPlace);
    expectInSlot(first_);
}

// A full-screen window as the game's windows write it: it hides the bar as it enters and shows it as it
// leaves.
struct HidesBar : Window {
    void onEnter() override {
        Window::onEnter();
        setCommandBarVisible(false);
    }
    void onExit() override {
        Window::onExit();
        setCommandBarVisible(true);
    }
};

// The two templates hide the base class's replace() and push(), because these tests choose the
// window type. It can't be deduced and has to be named in the call.
class CommandBarTest : public LayerWindowTest {
protected:
    template <class W>
    static Weak<W> replace(Zan_LayerWindow* old) {
        const auto window = make<W>();
        old->replaceLayer(window, BackStack::keep);
        return window;
    }
    template <class W>
    static Weak<W> push(Zan_LayerWindow* onto, Push where = Push::inPlace) {
        const auto window = make<W>();
        onto->pushLayer(window, where);
        return window;
    }
    bool barShown() const { return bar_->isVisible(); }

    // A new bar shows, as the main scene's does, whatever the tests before asked of theirs.
    CommandBarTest() { commandBar::requests().visible = true; }

    Node* bar_ = scene()->addChild(make<Node>(), ZOrder::commandBar, Tag::commandBar);
};

TEST_F(CommandBarTest, FollowsTheWindowInFrontWhicheverOfEnterAndExitComesFirst) {
    const auto hider = replace<HidesBar>(first_.get());
    EXPECT_FALSE(barShown());
    // The leaving window asks to show the bar and the entering one asks to hide it. Whichever
    // comes last, the bar must stay hidden.
    const auto next = replace<HidesBar>(hider.get());  // one that hides it replaced by another
    EXPECT_FALSE(barShown());
    replace<Window>(next.get());  // and by one that leaves it alone
    EXPECT_TRUE(barShown());
}

TEST_F(CommandBarTest, GoingBackThroughThreeWindowsShowsItOnlyWhereNoneHidesIt) {
    const auto a = push<HidesBar>(first_.get());
    const auto b = push<HidesBar>(a.get());
    const auto c = push<Window>(b.get());
    EXPECT_TRUE(barShown());  // c does not hide it
    // Uncovering b must hide the bar again, and then a likewise; first_ makes no request of its
    // own, so the bar shows there.
    c->popLayer(Reset::no);
    EXPECT_FALSE(barShown());
    b->popLayer(Reset::no);
    EXPECT_FALSE(barShown());
    a->popLayer(Reset::no);
    EXPECT_TRUE(barShown());
    expectInSlot(first_.get());
}

TEST_F(CommandBarTest, APopUpClosingOverAWindowThatHidesItKeepsItHidden) {
    const auto hider = replace<HidesBar>(first_.get());
    const auto popUp = push<Window>(hider.get(), Push::onTop);
    popUp->popLayer(Reset::no);
    runFrames();
    EXPECT_FALSE(barShown());
    EXPECT_EQ(holder_->getSubLayer(), hider);
}

TEST_F(LayerWindowTest, ARootCannotGiveUpItsPlace) {
    const auto root = make<Window>();
    // root has no parent, so neither call can place its window. The windows die with the helpers'
    // local references, and both weak results are empty.
    EXPECT_FALSE(push(root) || replace(root, BackStack::keep));
    EXPECT_EQ(root->getLogicParent(), nullptr);
    EXPECT_TRUE(logged("error: rootNode can't replace!"));
    EXPECT_TRUE(logged("need a zan_layerwindow parent."));
}

struct WindowEx : Counting<Zan_LayerWindowEx> {
    explicit WindowEx(std::string_view file = {}) { setWndccb(file); }
    void onAnimationComplette() override { ++completions; }
    int completions = 0;
};

using LayerWindowExTest = engine::EngineTest;

TEST_F(LayerWindowExTest, RedrawsOnEveryEntryAndHearsItsTimelines) {
    writeFile("ex.ccbi", R"(<node size="80"><timeline name="glow" length="0.1"/></node>)");
    const Ref<WindowEx> window = show(make<WindowEx>("ex.ccbi"));
    window->playCcbAnimation("glow");
    runSeconds(0.5f);
    // The strong reference keeps the window alive outside the tree, so it can enter twice and
    // redraw twice. The empty animation name below adds no completion.
    window->removeFromParent(engine::Cleanup::no);
    show(window)->playCcbAnimation("");
    runSeconds(0.5f);
    EXPECT_EQ(window->redraws, 2);
    EXPECT_EQ(window->completions, 1);
}

TEST_F(LayerWindowExTest, TheFirstQueuedChildLayerWins) {
    WindowEx* window = show(make<WindowEx>());
    const auto first = make<Layer>();
    window->replaceChildLayer(first);
    // Asked for before a frame has run, this layer is dropped and does not follow first later.
    window->replaceChildLayer(make<Layer>());
    runFrames(2);
    EXPECT_THAT(window->getChildren(), ElementsAre(first.get()));

    expectError("Zan_LayerWindowEx");
    window->replaceChildLayer(first);
    runFrames();
    EXPECT_THAT(window->getChildren(), ElementsAre(first.get()));
}

TEST_F(LayerWindowExTest, ATransitionSlidesTheNewLayerInFromTheLeft) {
    WindowEx* window = show(make<WindowEx>());
    const auto old = make<Layer>(), next = make<Layer>();
    window->replaceChildLayer(old);
    runFrames();
    window->replaceTransitionLayer(make<Zan_LayerWindowTransitionMoveInL>(1.f, next));
    runFrames();
    engine::director().runFrame(0.25f);
    // After 0.25 of 1 second both layers have moved 160, a quarter of a 640-wide screen: the new
    // one from -640 to -480, the old one from 0 to 160.
    EXPECT_EQ(std::pair(next->getPosition().x, old->getPosition().x), std::pair(-480.f, 160.f));
    runSeconds(1);
    EXPECT_THAT(window->getChildren(), ElementsAre(next.get()));
    EXPECT_EQ(next->getPosition().x, 0);
    EXPECT_FALSE(old->isRunning());
}

}  // namespace
