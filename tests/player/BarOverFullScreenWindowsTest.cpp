// The windows that fill the screen hide the command bar as they are built. Whichever way one comes in, the
// bar stays hidden over it, and it shows again over the window that the player goes back to.
#include "Game/growth/view/book/Vey_LayerMagicBook.h"
#include "Game/growth/view/compose/Vey_LayerComposeAllMain.h"
#include "Game/growth/view/exchange/Vey_LayerExchangeEquipMain.h"
#include "Game/growth/view/specialization/Vey_LayerTRSpecail.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/view/hub/Vey_LayerHomeMainStruct.h"
#include "Game/homeland/view/moteng/Vey_LayerHomeMoTengMain.h"
#include "Game/homeland/view/tasks/Vey_LayerHomeTastMain.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/Vey_LayerCommand.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/pve/data/Vey_AbsolvedConfigure.h"
#include "Game/pve/view/bounty/Vey_LayerBounty.h"
#include "Game/pve/view/campaign/Vey_LayerDungeonUnit.h"
#include "Game/pvp/race/Vey_PerfectRaceInterface.h"
#include "Game/raids/view/airport/Vey_FlyMain.h"
#include "Game/raids/view/karos/Vey_LayerKarosMain.h"
#include "Game/shop/view/egg/Vey_LayerGoldenEggShop.h"
#include "Game/shop/view/egg/Vey_LayerMainGoldenEgg.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

// One parameter of the suite. The name ends up in the test's own name, so it must be unique in the
// list and hold only characters that GoogleTest accepts there. The window is kept as a factory
// because the list is built before any fixture has started a game, and because each test needs a
// fresh one.
struct FullScreenWindow {
    std::string name;
    std::function<Ref<Zan_LayerWindow>()> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter instead
// of its raw bytes.
void PrintTo(const FullScreenWindow& window, std::ostream* out) {
    *out << window.name;
}

// Takes the first chapter of story 1, so that story must have at least one chapter in the
// configuration. The lookup needs a started game, which holds because it runs only when a test
// calls the factory.
Ref<Zan_LayerWindow> firstStage() {
    constexpr int story = 1;
    auto* campaign = Vey_AbsolvedConfigure::getInstance();
    Vey_ChapterInterface* chapter =
        campaign->getChapterInterface(campaign->getChapterArray(story).front().chapterId, story);
    return make<Vey_LayerDungeonUnit>(*chapter);
}

const std::vector<FullScreenWindow>& fullScreenWindows() {
    static const std::vector<FullScreenWindow> windows{
        {"MagicBook", [] { return make<Vey_LayerMagicBook>(); }},
        {"Specialisation", [] { return make<Vey_LayerTRSpecail>(); }},
        {"ComposeAll", [] { return make<Vey_LayerComposeAllMain>(); }},
        {"ExchangeEquipment", [] { return make<Vey_LayerExchangeEquipMain>(); }},
        {"StageMap", firstStage},
        {"Bounty", [] { return make<Vey_LayerBounty>(); }},
        {"HomelandHub", [] { return make<Vey_LayerHomeMainStruct>(0); }},
        {"HomelandField",
         [] {
             // Looked up inside the factory, so it is the entrance of the game that the current
             // test started.
             Vey_HomeLandInterface& homeland = *findEntrance<Vey_HomeLandInterface>();
             return homeland.createHomeStead(homeland.getSelfHomeStead());
         }},
        {"Moteng", [] { return make<Vey_LayerHomeMoTengMain>(); }},
        {"HomelandTasks", [] { return make<Vey_LayerHomeTastMain>(); }},
        {"Airport", [] { return make<Vey_FlyMain>(); }},
        {"KarosMap", [] { return make<Vey_LayerKarosMain>(); }},
        {"GoldenEgg", [] { return make<Vey_LayerMainGoldenEgg>(); }},
        {"GoldenEggShop", [] { return make<Vey_LayerGoldenEggShop>(); }},
        {"KingRace", [] { return findEntrance<Vey_PerfectRaceInterface>()->createFunctionDialog(); }},
    };
    return windows;
}

/// Leaves the bar as it is, as most feature windows do.
struct PlainWindow : Zan_LayerWindow {};

/// Hides the bar as it enters and brings it back as it leaves, as the task window does.
struct BarRestoringWindow : Zan_LayerWindow {
    void onEnter() override {
        Zan_LayerWindow::onEnter();
        setCommandBarVisible(false);
    }
    // Shows the bar without asking which window comes next. A successor that hid the bar while
    // being built has done so before this runs, so its hiding would be undone unless it is applied
    // again.
    void onExit() override {
        Zan_LayerWindow::onExit();
        setCommandBarVisible(true);
    }
};

class BarOverFullScreenWindows : public SandboxTest, public testing::WithParamInterface<FullScreenWindow> {
protected:
    // Starting the game here puts it in place before the test body calls the parameter's factory.
    BarOverFullScreenWindows() { startAs(Profile::veteran); }

    bool barShown() const {
        return engine::runningScene()->getChildByTag<Vey_LayerCommand>(Tag::commandBar)->getIsVisible();
    }
    /// A feature window with the bar over it, in the main scene's slot.
    Zan_LayerWindow* openPlainWindow() {
        // The slot takes over the window; callers get a plain pointer, which they later compare
        // with the window in front.
        Zan_SceneMain::running()->replaceSubLayer(make<PlainWindow>(), true);
        settle();
        return Zan_SceneMain::running()->getSubLayer();
    }
    Zan_LayerWindow* inFront() const { return Zan_SceneMain::running()->getSubLayer(); }
};

TEST_P(BarOverFullScreenWindows, PushedOverAWindowUnderTheBarAndLeftByBack) {
    Zan_LayerWindow* before = openPlainWindow();
    // Without a visible bar at the start, the later check for a hidden one would prove nothing, so
    // the test stops here.
    ASSERT_TRUE(barShown());
    before->pushLayer(GetParam().make(), Push::inPlace);
    settle();
    EXPECT_FALSE(barShown());
    inFront()->popLayer(Reset::no);
    settle();
    // The same object must return, not a new window of the same kind.
    EXPECT_EQ(inFront(), before);
    EXPECT_TRUE(barShown());
}

TEST_P(BarOverFullScreenWindows, InPlaceOfAWindowThatBringsTheBarBackAsItLeaves) {
    Zan_LayerWindow* before = openPlainWindow();
    before->pushLayer(make<BarRestoringWindow>(), Push::inPlace);
    settle();
    // The argument is built before the call, so the order is: new window built, old window leaves
    // and shows the bar, then the check below expects it hidden.
    inFront()->replaceLayer(GetParam().make(), BackStack::keep);
    settle();
    EXPECT_FALSE(barShown());
    inFront()->popLayer(Reset::no);
    settle();
    // A single pop reaches the first window, which shows that the replacement took the place of
    // the restoring window and was not stacked above it.
    EXPECT_EQ(inFront(), before);
    EXPECT_TRUE(barShown());
}

TEST_P(BarOverFullScreenWindows, AsThePageInPlaceOfOneThatBringsTheBarBackAsItLeaves) {
    Zan_SceneMain::running()->replaceMainLayer(make<BarRestoringWindow>());
    settle();
    // Same order of events as with replaceLayer, but through the scene's main layer, where this
    // test has no window to go back to.
    Zan_SceneMain::running()->replaceMainLayer(GetParam().make());
    settle();
    EXPECT_FALSE(barShown());
}

// The empty prefix leaves the suite name bare, and the generator ends each test with the window's
// name, as in AsThePageInPlaceOfOneThatBringsTheBarBackAsItLeaves/MagicBook. With 15 windows and
// three test bodies this gives 45 tests.
INSTANTIATE_TEST_SUITE_P(, BarOverFullScreenWindows, testing::ValuesIn(fullScreenWindows()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
