/*
 * Checks the buttons, banners and tips that lead into features: when they unlock, what they show
 * and where a tap takes the player. EntrancesTest works on a bare main scene with messages handed
 * to receive, so a test sets the level or the server time, places an entry, taps it by its
 * handler's name and reads toasts, pages or sent requests. Tests that need a feature to open or
 * stay shut swap in an entrance of their own through Vey_FunctionManager. EntrancesSandboxTest
 * plays on the full main scene after startAs and mostly searches its node tree.
 */
#include "Game/events/data/Zan_MoneyEevntManager.h"
#include "Game/events/view/Vey_ActivatyManager.h"
#include "Game/events/view/hub/ActivityEntries.h"
#include "Game/events/view/hub/Vey_ActivatyMainLayer.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/worldFeatures.h"
#include "Game/player/view/EntranceAnchor.h"
#include "Game/player/view/Vey_FunctionActivatedTip.h"
#include "Game/player/view/Vey_LayerHome.h"
#include "Game/player/view/Vey_LayerWorld.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/player/view/entries/CommandEntries.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/bosses/BossBanners.h"
#include "Game/pvp/view/PvpBanners.h"
#include "Game/shop/Vey_MonthCardData.h"
#include "Game/shop/Vey_PanicBuyInterface.h"
#include "Game/shop/Vey_VIPShopInterface.h"
#include "Game/shop/data/Vey_DiscountManager.h"
#include "Game/shop/view/panic/Vey_LayerPanicBuy.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/goMessageShow.h"
#include "Game/ui/view/RichBox.h"
#include "Game/ui/view/Vey_FunctionRule.h"
#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"
#include "engine/core/Notifications.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/BareMainScene.h"
#include "tests/support/game/SandboxTest.h"

namespace {

Vey_FunctionManager* functions() {
    return Vey_FunctionManager::getInstance();
}

// Counts what the activity code asks of a hub, so a test can tell that an activity was shown
// without its page being laid out. It is a window as well, which lets it sit in the main scene's
// sub layer.
struct Hub : Zan_LayerWindow, ActivityHub {
    void setCurActivaty(Ref<Zan_LayerWindow>) override { ++shown; }
    void initFunctions() override { ++rebuilt; }
    void onActivityEnded() override {}
    int shown = 0;
    int rebuilt = 0;
};

/// Stands for the entrance of a feature whose window is there.
struct OpeningFeature : NSGameFunction::CCFunctionInterface {
    explicit OpeningFeature(int type) : CCFunctionInterface(type) {}
};

/// Stands for the entrance of a feature whose window is still to come.
struct ClosedFeature : NSGameFunction::CCFunctionInterface {
    explicit ClosedFeature(int type) : CCFunctionInterface(type) {}
    bool opensWindow() const override { return false; }
};

/// Tells whether a button's mark is up.
template <class Entry>
struct Marked : Entry {
    // The mark belongs to the Entry base, which depends on the template argument, so it has to be
    // reached through this.
    bool marked() const { return this->mark_->isVisible(); }
};

/// Tells whether a button's badge holds its whole count.
template <class Entry>
struct Badged : Entry {
    bool holdsCount() const {
        // World bounds put the badge and its text into one coordinate space, so their edges can be
        // compared directly. The height plays no part, as a longer count grows sideways.
        const Rect badge = this->badge_->getWorldBounds(), count = this->badgeText_->getWorldBounds();
        return this->badge_->isVisible() && badge.left() <= count.left() && count.right() <= badge.right();
    }
    float width() const { return this->badge_->getContentSize().width; }
};

class EntrancesTest : public GameTest {
protected:
    EntrancesTest() {
        main_ = scene()->addChild(make<BareMainScene>(), 0, Tag::mainScene);
        // Brings the role's record into being before a test hands over its first RoleUpdate
        // message.
        Zan_RoleData::getInstance();
    }

    template <class Entry>
    Entry* place(const Ref<Entry>& entry) {
        entry->setPosition({320, 480});
        scene()->addChild(entry);
        runFrames(2);
        // The scene keeps the entry as its child, so the raw pointer outlives the temporary Ref
        // that callers pass in.
        return entry.get();
    }

    BareMainScene* main_;
};

TEST_F(EntrancesTest, ALockedCommandButtonNamesItsLevelAndUnlocksWithThePlayer) {
    receive(RoleUpdateLevel{7});
    std::string page;
    place(make<Vey_NodeBigWorldEntry>());
    // Set up before the first tap, so that a page change announced while the button is still
    // locked would be caught too.
    engine::observe(main_, pageChangeNotification, [&](std::string_view type) { page = type; });
    tapButton("onEntranceClicked");
    EXPECT_EQ(toastText(), "世界将在8级开放");
    EXPECT_EQ(page, "");

    receive(RoleUpdateLevel{8});
    tapButton("onEntranceClicked");
    EXPECT_EQ(page, "402");
    EXPECT_TRUE(main_->page);
}

TEST_F(EntrancesTest, TheWorldListsWhatIsReachedAndOnePreview) {
    writeTable("xml/functions.xml", R"(<functions><page>
        <function type="201" level="5"/><function type="202" level="8"/><function type="204" level="10"/><function type="203" level="15"/>
        <function type="206" level="20"/><function type="205" level="25"/><function type="207" level="30"/>
        <function type="208" level="35"/></page></functions>)");
    // At level 10 the reached features are 201, 202 and 204, and 203 follows as the preview. At 30
    // there is no preview of 208, and at 35 it takes the place of 207. The order is that of the
    // rows, not of the type numbers: 204 stands before 203.
    const std::pair<uint16_t, std::vector<int>> cases[] = {
        {1, {201}},
        {10, {201, 202, 204, 203}},
        {30, {201, 202, 204, 203, 206, 205, 207}},
        {35, {201, 202, 204, 203, 206, 205, 208}},
    };
    for (const auto& [level, listed] : cases) {
        receive(RoleUpdateLevel{level});
        EXPECT_EQ(worldFeatures(), listed) << level;
    }
}

// Every feature that a screen shows has its entrance; one without is a fault of the entrance table.
TEST_F(EntrancesTest, AFeatureOnShowWithoutItsEntranceIsAnError) {
    const Ref<Node> anchor = make<Node>();
    placeEntrance(FunctionType::mail, *anchor);
    EXPECT_EQ(anchor->getChildren().size(), 1u);

    functions()->removeFunction(FunctionType::mail);
    functions()->removeFunction(FunctionType::nanMan);
    // The expectations come before the calls that raise the errors: placing mail reports 107, and
    // the world page reports 201 for nanMan.
    expectError("no entrance for feature 107");
    expectError("no entrance for feature 201");
    placeEntrance(FunctionType::mail, *anchor);
    // Still the child from the first placement: the failed one added nothing.
    EXPECT_EQ(anchor->getChildren().size(), 1u);
    place(make<Vey_LayerWorld>());
}

TEST_F(EntrancesTest, ABannerIgnoresTapsWhileItsFeatureIsOnlyAnnounced) {
    // The row asks for level 0, so the player's level can't be what makes the banner ignore the
    // tap.
    writeTable("xml/functions.xml", R"(<functions><page resource="functions_world.plist">
        <function type="208" level="0" des="soon"/></page></functions>)");
    EXPECT_EQ(textIn(place(make<Vey_NodeStoneWarEntry>())), "soon");
    tapButton("onChapterClicked");
    runFrames(2);
    EXPECT_EQ(sentHex(), "");
}

TEST_F(EntrancesTest, ABossBannerSparklesWhileItsOwnBossIsOut) {
    // The event manager has to exist before the push is handed over, as it is not created on the
    // way here.
    Zan_EventManager::getInstance();
    const auto* huLao = place(make<Vey_NodeLLTowerEntrance>());
    const auto* nanMan = place(make<Vey_NodeResearchInstituteEntry>());
    // This push puts out one boss alone, so one banner sparkles and the other must stay still.
    receiveHex(BossOnlinePush::id, "02 01");
    runFrames(1);
    EXPECT_FALSE(huLao->isShowingActivities());
    EXPECT_TRUE(nanMan->isShowingActivities());
}

TEST_F(EntrancesTest, ABadgeWidensForACountOfMoreDigitsAndNarrowsAgain) {
    receive(RoleUpdateLevel{30});
    // The campaign gets an entrance that opens a window, and level 30 is set before, so neither
    // keeps the badge from showing.
    functions()->insertFunction(make<OpeningFeature>(FunctionType::campaign));
    const auto* entry = place(make<Badged<Vey_AbsolvedEntranceWnd>>());
    receive(RoleUpdateEnergy{.left = 8});
    runFrames(1);
    const float round = entry->width();
    // Ends on 8 again, the count that the width was first measured with, so the two widths can be
    // compared exactly.
    for (const uint16_t energy : {104, 9999, 8}) {
        receive(RoleUpdateEnergy{.left = energy});
        runFrames(1);
        EXPECT_TRUE(entry->holdsCount()) << energy;
    }
    EXPECT_EQ(entry->width(), round);
}

TEST_F(EntrancesTest, ALockedButtonShowsNoMarkUntilThePlayerMayOpenIt) {
    // Has news from the start, so the level is the one thing left that can keep the mark down.
    struct Eager : Vey_FunctionEntranceWnd {
        Eager() : Vey_FunctionEntranceWnd(FunctionType::homeland) {}
        bool hasNews() const override { return true; }
    };
    receive(RoleUpdateLevel{24});
    const auto* entry = place(make<Marked<Eager>>());
    EXPECT_FALSE(entry->marked());
    receive(RoleUpdateLevel{25});
    runFrames(2);
    EXPECT_TRUE(entry->marked());
}

TEST_F(EntrancesTest, TheEnergyMarkPassesOverALaterWindowThatWasSeen) {
    using enum Zan_MoneyEventEnergy::Claim;
    setServerTime(1000);
    receive(RoleUpdateLevel{30});
    Zan_MoneyEevntManager::getInstance();
    // At time 1000 the first two windows are over and the last two are running, one claimed and
    // one open. With neither settings key set there is no mark; the key with 2 brings it, as the
    // open window then gets its turn, and the key with 3 takes it away again.
    receive(ActivityEnergyReply{
        {{0, 10, 5, open}, {10, 20, 5, open}, {900, 2000, 5, claimed}, {900, 2000, 5, open}}});
    functions()->insertFunction(make<OpeningFeature>(FunctionType::energyRecovery));
    const auto* entry = place(make<Marked<Vey_NodeRecoveryEnergyEntry>>());
    EXPECT_FALSE(entry->marked());
    engine::settings().setBool("isClickEnergy2_2", true);
    // The mark follows a change with a delay, so the test waits a little over a second before it
    // looks.
    runSeconds(1.1f);
    EXPECT_TRUE(entry->marked());
    engine::settings().setBool("isClickEnergy3_2", true);
    runSeconds(1.1f);
    EXPECT_FALSE(entry->marked());

    // Brings the mark back first. Without that, its absence after the closed entrance is put in
    // would prove nothing.
    engine::settings().setBool("isClickEnergy3_2", false);
    runSeconds(1.1f);
    ASSERT_TRUE(entry->marked());
    // Replaces the entrance of the same type while the button is already placed, so the button
    // must ask the manager afresh and not rely on what it found at its start.
    functions()->insertFunction(make<ClosedFeature>(FunctionType::energyRecovery));
    runSeconds(1.1f);
    EXPECT_FALSE(entry->marked()) << "news of a feature that opens nothing yet";
}

TEST_F(EntrancesTest, AnActivityOpensInTheHubFromItsLevelAndTakesTheSelection) {
    const auto hub = make<Hub>();
    main_->replaceSubLayer(hub, false);
    const auto entry = make<Vey_PanicBuyEntry>();
    // The tag carries the feature's type, and the same number comes back below as the last locked
    // tag.
    entry->setTag(FunctionType::panicBuy);
    place(entry);
    receive(RoleUpdateLevel{9});
    tapButton("onEventClick");
    EXPECT_EQ(toastText(), "该活动10级开放");
    EXPECT_EQ(hub->shown, 0);

    receive(RoleUpdateLevel{10});
    // Called for its effect alone: it takes out the requests sent so far, so the list read after
    // the tap holds just what the tap sent.
    sentIds();
    tapButton("onEventClick");
    EXPECT_EQ(hub->shown, 1);
    EXPECT_EQ(Vey_ActivatyManager::getInstance()->getLastLockedTag(), FunctionType::panicBuy);
    EXPECT_EQ(sentIds(), std::vector{PanicBuyInfo::id});
}

TEST_F(EntrancesTest, ThePanicBuyIsPlacedOnlyWhileASaleRuns) {
    setServerTime(1000);
    // With no sale known yet nothing is placed, but the question itself sends the request for the
    // sale's data.
    EXPECT_FALSE(functions()->bindEntry2Target(FunctionType::panicBuy, main_));
    EXPECT_EQ(sentIds(), std::vector{PanicBuyInfo::id});
    // At server time 1000 a sale that ends at 1000 is over and one that ends at 1001 still runs,
    // so the end second itself no longer counts.
    for (const auto& [end, placed] : {std::pair{1000u, false}, {1001u, true}}) {
        PanicBuyInfoReply reply;
        reply.result = 1;
        reply.offers = {{.begintime = 900, .endtime = end}};
        receive(reply);
        EXPECT_EQ(functions()->bindEntry2Target(FunctionType::panicBuy, main_), placed);
    }
}

TEST_F(EntrancesTest, ClosingATipShowsTheNextWhichHoldsTheGuideBack) {
    Vey_GlobelModalDlgMsgQueue* queue = Vey_GlobelModalDlgMsgQueue::getInstance();
    // Both tips are queued before goMessageShow, which puts up the first; the second then waits
    // for the first to close.
    queue->addMsgWndQueue(functions()->getFunctionLevelUpTips(18));
    queue->addMsgWndQueue(functions()->getFunctionLevelUpTips(45));
    goMessageShow();
    tapButton("onCloseClick");
    // The tip of level 45 names 附魔, so finding it shows that the queue has moved on from level 18.
    EXPECT_NE(shownText().find("附魔"), std::string::npos);
    EXPECT_TRUE(Zan_TutorialManager::getInstance()->isHeldBack());
    tapButton("onCloseClick");
    // No tip is left in the queue, so the guide may go on.
    EXPECT_FALSE(Zan_TutorialManager::getInstance()->isHeldBack());
}

TEST_F(EntrancesTest, ATipLeadsHomeWhereTheGuideBeginsAPart) {
    receive(RoleUpdateLevel{10});
    place(Vey_FunctionActivatedTip::create("ccbfiles/gui_unlock_204.ccbi",
                                           functions()->queryFunctionByType(FunctionType::worldHub)));
    // The guide has not been skipped here, so the button leads to the home page and not to the hub
    // that the tip is about.
    tapButton("onGoIndexClick");
    EXPECT_TRUE(dynamic_cast<Vey_LayerHome*>(main_->page.get()));
}

TEST_F(EntrancesTest, ALevelUpsTipLeadsToItsFeatureOnceTheGuideIsSkipped) {
    // Opens a Hub, which nothing else in this test puts into the sub layer, so the cast at the end
    // proves that this feature was opened.
    struct Compose : NSGameFunction::CCFunctionInterface {
        Compose() : CCFunctionInterface(FunctionType::compose) {}
        Ref<Zan_LayerWindow> createFunctionDialog() override { return make<Hub>(); }
    };
    functions()->insertFunction(make<Compose>());
    // With the guide skipped, the tip's button goes to the feature itself instead of the home
    // page, so this has to come before the tap.
    Zan_TutorialManager::getInstance()->skipTutorial();
    receive(RoleUpdateLevel{18});
    ASSERT_TRUE(functions()->onRoleLevelUp(18));
    tapButton("onGoIndexClick");
    EXPECT_TRUE(dynamic_cast<Hub*>(main_->getSubLayer()));
    EXPECT_FALSE(Zan_TutorialManager::getInstance()->isHeldBack());
}

TEST_F(EntrancesTest, TheFirstRuleOfATypeIsShownAsPlainOrRichText) {
    // Type 1 has two rows, of which the first is taken. Type 3 has none, and its node must come
    // back null, so callers have to check before they add it.
    writeTable("xml/function_rule.xml", R"(<Rules><Rule functionType="1" content="first"/>
        <Rule functionType="1" content="second"/><Rule functionType="2" richText="true" content="rich"/></Rules>)");
    const auto nodeOf = [](int type) {
        return Vey_FunctionRule::getInstance()->craeteRuleNodeByType(type, {300, 200});
    };
    EXPECT_EQ(textIn(nodeOf(1).get()), "first");
    EXPECT_TRUE(dynamic_cast<RichBox*>(nodeOf(2).get()));
    EXPECT_FALSE(nodeOf(3));
}

using EntrancesSandboxTest = SandboxTest;

TEST_F(EntrancesSandboxTest, EveryActivityButtonShowsItsName) {
    startAs(Profile::veteran);
    // The expected name is read from the loaded event list, so the check holds for whichever
    // activity is configured first.
    const Zan_MoneyEevntData& configured = Zan_MoneyEevntManager::getInstance()->getEventList().at(0);
    const std::pair<Ref<Node>, std::string> buttons[] = {
        {make<Vey_NodeChangeCoinEntry>(), "招财猫"},
        {make<Vey_NodeDemonTreasureEntry>(), "龙之宝藏"},
        {make<Vey_NodeLevelMatchEntry>(), "冲级赛"},
        {make<Vey_NodeVIPShopEntry>(), "VIP商店"},
        {make<Vey_TurnTableEntry>(), "幸运转盘"},
        {make<Vey_NodeMonthCardEntry>(), "月卡"},
        {make<Vey_NodeDedovodadeEntry>(), "嘉年华"},
        {make<Vey_NodeConfigActivatyEntry>(configured.activityID), configured.name},
    };
    for (const auto& [button, name] : buttons) EXPECT_EQ(textIn(button.get()), name);
}

TEST_F(EntrancesSandboxTest, TheBarStartsOnHomeAndFollowsThePage) {
    startAs(Profile::veteran);
    // A std::function, because the lambda calls itself through the captured name. It joins the
    // types of the selected buttons in the whole tree, so two selected at once would read as
    // "301402" and fail the comparison.
    std::function<std::string(const Node&)> selectedIn = [&](const Node& node) {
        const auto* button = dynamic_cast<const Vey_NodeCommandEntrance*>(&node);
        std::string types = button && button->isSelected() ? std::to_string(button->getType()) : "";
        for (const Ref<Node>& child : node.getChildren()) types += selectedIn(*child);
        return types;
    };
    EXPECT_EQ(selectedIn(*scene()), "301");
    tap({372, 60});
    EXPECT_EQ(selectedIn(*scene()), "402");
    // Changes the page without touching the bar, so the selection has to follow the page and not
    // the tap.
    functions()->goFunction(FunctionType::home);
    EXPECT_EQ(selectedIn(*scene()), "301");
}

// On its own in the feature slot, an activity's page lay under the command bar, took its touches and had no
// close.
TEST_F(EntrancesSandboxTest, AnActivityOpenedOnItsOwnIsShownInTheHub) {
    startAs(Profile::veteran);
    // The page may lie at some depth below the hub, so the search goes down through the children
    // and stops at the first match.
    const std::function<bool(const Node&)> holdsPanicBuy = [&](const Node& node) {
        return dynamic_cast<const Vey_LayerPanicBuy*>(&node) ||
               std::ranges::any_of(node.getChildren(),
                                   [&](const Ref<Node>& child) { return holdsPanicBuy(*child); });
    };
    // The panic buy comes first, so the two types after it also prove that its page has left the
    // hub.
    for (const int type :
         {FunctionType::panicBuy, FunctionType::energyRecovery, FunctionType::coinExchange}) {
        functions()->goFunction(type);
        settle();
        const auto* hub = dynamic_cast<Vey_ActivatyMainLayer*>(
            NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd());
        ASSERT_NE(hub, nullptr) << type;
        EXPECT_EQ(Vey_ActivatyManager::getInstance()->getLastLockedTag(), type);
        EXPECT_EQ(holdsPanicBuy(*hub), type == FunctionType::panicBuy);
    }
}

TEST_F(EntrancesSandboxTest, OneHubPopUpIsOpenAtATimeAndATouchAboveItClosesIt) {
    startAs(Profile::veteran);
    Zan_SceneMain* main = Zan_SceneMain::running();
    const auto hubs = [&] {
        // Gives a pop-up half a second to come or go before the children are read.
        runSeconds(0.5f);
        std::string open;
        for (const Ref<Node>& child : main->getChildren()) {
            // The pvp pop-up passes the cast to Vey_FunctionPveMain too, so the inner cast tells
            // them apart. Both open at once would read as "pvepvp" or "pvppve".
            if (dynamic_cast<Vey_FunctionPveMain*>(child.get()))
                open += dynamic_cast<Vey_FunctionPvpMain*>(child.get()) ? "pvp" : "pve";
        }
        return open;
    };
    main->onPVEClicked();
    EXPECT_EQ(hubs(), "pve");
    main->onPVPClicked();
    EXPECT_EQ(hubs(), "pvp");
    // A second click for the pop-up that is already open closes it.
    main->onPVPClicked();
    EXPECT_EQ(hubs(), "");

    main->onPVEClicked();
    // Called for its half second alone, so that the pop-up is up before it is touched.
    hubs();
    // A touch at height 2 leaves the pop-up open, while one at 290 is above it and closes it.
    tap({320, 2});
    EXPECT_EQ(hubs(), "pve");
    tap({320, 290});
    EXPECT_EQ(hubs(), "");
    EXPECT_FALSE(isWaiting());
}

}  // namespace
