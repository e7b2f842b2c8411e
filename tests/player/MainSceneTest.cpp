/*
 * Checks the running main scene against a sandbox server: which window holds the slot, whether
 * town, header and command bar are up, and what the header shows after messages. The fixture
 * starts a session as a veteran first, so main, role and the other helpers have a scene to read.
 * install swaps a feature's entrance for one whose window hides the bar, and comeBack replaces the
 * scene to show what survives in the shared data. Two tests switch on offscreen drawing to count
 * frames, and set the director and renderer back at their end.
 */
#include "Common/audio/Vey_RoleSoundSystem.h"
#include "Common/net/AccountMessages.h"
#include "Common/net/SocketClient.h"
#include "Common/text/Format.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/ProfileMessages.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/Vey_LayerChangeAni.h"
#include "Game/player/view/Vey_LayerCommand.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/pvp/data/DoubleBattleMessages.h"
#include "Game/shop/data/discountToOffer.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/data/ServerZone.h"
#include "desktop/headless/Screenshot.h"
#include "desktop/journey/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NextFrame.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

/// Stands in for the entrance of its type, with a window that hides the header and the bar.
struct FullScreenFeature : NSGameFunction::CCFunctionInterface {
    explicit FullScreenFeature(int type) : CCFunctionInterface(type) {}
    Ref<Zan_LayerWindow> createFunctionDialog() override {
        // The bar is hidden as the window is made, so if it shows afterwards, other code has put
        // it back.
        setCommandBarVisible(false);
        const auto made = make<Zan_LayerWindow>();
        window = made;
        return made;
    }
    // Weak, so that the feature doesn't keep its window alive and a test can see from it that the
    // window has gone.
    Weak<Zan_LayerWindow> window;
};

class MainScene : public SandboxTest {
protected:
    MainScene() { startAs(Profile::veteran); }

    // Looked up at each call, because comeBack replaces the running scene and a kept reference
    // would still name the old one.
    static Zan_SceneMain& main() { return *Zan_SceneMain::running(); }
    static Zan_RoleData& role() { return *Zan_RoleData::getInstance(); }
    static bool showsTown() { return desktop::Screen().showsWindow("Vey_LayerHome"); }
    static bool showsHeader() { return main().getLayerRoleInfoHeader()->isVisible(); }
    static std::string headerText() { return textIn(main().getLayerRoleInfoHeader()); }
    bool showsBar() { return scene()->getChildByTag<Vey_LayerCommand>(Tag::commandBar)->getIsVisible(); }

    static Ref<FullScreenFeature> install(int type) {
        const auto feature = make<FullScreenFeature>(type);
        // Takes the place of the entrance that the manager had for the type, so goFunction reaches
        // this feature from now on.
        Vey_FunctionManager::getInstance()->insertFunction(feature);
        return feature;
    }

    void comeBack() {
        // The new scene starts afresh while the singletons keep their state. That is how a wish or
        // an invite code set beforehand gets through to it.
        engine::director().replaceScene(Zan_SceneMain::scene());
        settle();
    }
};

// A button that announces news invites a tap, so its feature must open something.
TEST_F(MainScene, OnlyAFeatureThatOpensAWindowAnnouncesNewsOnItsButton) {
    Vey_FunctionManager& functions = *Vey_FunctionManager::getInstance();
    for (const int type : functions.functionTypes()) {
        NSGameFunction::CCFunctionInterface* entrance = functions.queryFunctionByType(type);
        // A toast left by the type before would be read as this one's, so the messages and the
        // toast are cleared first.
        Zan_Message::removeALLMessage();
        if (Node* toast = scene()->getChildByTag(Tag::toast)) toast->removeFromParent();
        entrance->onEntryClicked(nullptr);
        settle();
        // Compares two truth values, so it fails both for a feature that claims a window and then
        // says it isn't open, and for one that claims none and doesn't say so.
        EXPECT_EQ(toastText() == "该功能暂未开放", !entrance->opensWindow())
            << "function type " << type << " says it opens "
            << (entrance->opensWindow() ? "a window" : "nothing");
        // Goes back to the town, so the next type doesn't start from this one's window.
        main().goLayerHome();
        settle();
    }
    EXPECT_THAT(desktop::Screen().texts(), Contains("96")) << "the campaign button's count";
}

// Each voice has its own file here, so that what plays names the window it was chosen for.
TEST_F(MainScene, TheTrainerSpeaksForEachWindowOfTheVoiceTableThatTheSlotOpens) {
    // Notes the files that are asked for and passes the call on, so the caller still gets the base
    // class's effect id.
    struct Voices : engine::Audio {
        EffectId playEffect(const std::string& file, bool loop) override {
            heard.push_back(file);
            return Audio::playEffect(file, loop);
        }
        std::vector<std::string> heard;
    };
    std::string table = "<sounds>";
    for (int number = 0; number <= 20; ++number)
        table += format(R"(<sound type="%d" filepath="v%d"/>)", number, number);
    writeTable("xml/role_sound.xml", table + "</sounds>");
    // The old sound system goes after the table has been written, so the next one to be created
    // reads the new rows.
    Vey_RoleSoundSystem::destroyInstance();
    auto voices = std::make_unique<Voices>();
    // Taken before the move: the engine owns the recorder from then on, and this reference is how
    // the test still reaches it.
    Voices& audio = *voices;
    engine::setAudio(std::move(voices));

    // The second number is the row's type in the voice table and so also the number in its file
    // name: compose has 16 and must play "v16".
    const std::pair<int, int> windows[] = {
        {FunctionType::nanMan, 1},   {FunctionType::huLao, 2},        {FunctionType::huaRong, 3},
        {FunctionType::tasks, 4},    {FunctionType::championship, 5}, {FunctionType::summonShop, 8},
        {FunctionType::emperor, 9},  {FunctionType::lineUp, 10},      {FunctionType::adventure, 11},
        {FunctionType::friends, 12}, {FunctionType::compose, 16},
    };
    for (const auto& [type, voice] : windows) {
        // Drops what was heard on the way home, so that a voice from the window before can't count
        // for this one.
        audio.heard.clear();
        Vey_FunctionManager::getInstance()->goFunction(type);
        settle();
        EXPECT_THAT(audio.heard, Contains(format("v%d", voice))) << "function type " << type;
        main().goLayerHome();
        settle();
    }
    // The daily reward opens from the reward bar of the home page.
    audio.heard.clear();
    tapButton("onSwithClicked");
    tapButton("onDailyRewardClicked");
    settle();
    EXPECT_THAT(audio.heard, Contains("v13"));
    // Takes the recorder out of the engine again; audio must not be used after this.
    engine::setAudio(nullptr);
}

TEST_F(MainScene, AFeatureTakesTheTownsPlaceUntilThePlayerGoesHome) {
    const auto feature = install(FunctionType::mail);
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::mail);
    // One of the three still showing makes the whole expression true and fails the check.
    EXPECT_FALSE(showsTown() || showsHeader() || showsBar());

    main().goLayerHome();
    settle();
    EXPECT_TRUE(showsTown() && showsHeader() && showsBar());
    // The weak pointer is empty, so going home has released the window and not just hidden it.
    EXPECT_FALSE(feature->window);
}

TEST_F(MainScene, TheSlotStillWorksAfterAWindowPoppedItselfOffIt) {
    const auto feature = install(FunctionType::mail);
    feature->openFunctionDialog();
    // The window takes itself off without the slot being asked to close it. The next opening must
    // then build a new window and not trip over what the slot remembers of the old one.
    feature->window->popLayer(Reset::yes);
    feature->openFunctionDialog();
    EXPECT_TRUE(feature->window && feature->window == main().getSubLayer());
}

TEST_F(MainScene, TheFixedShopScreenLeavesTheTownAndTheHeader) {
    const auto shop = install(FunctionType::shop);
    // This way in keeps the town and the header up, where goFunction hides both for mail.
    main().enterLayer(MainScreen::shop, 23);
    EXPECT_TRUE(shop->window == main().getSubLayer() && showsTown() && showsHeader());
}

TEST_F(MainScene, OpensWhatABattleResultAskedForOnce) {
    const auto monsters = install(FunctionType::monsterList);
    // The wish lies in the role's record, which outlasts the scene. The first return uses it up,
    // so the second ends in the town.
    role().setWillShowLayer(kSceneTipLayerType::monsters);
    comeBack();
    // The window hid the bar as it was made, so a visible bar means that it was shown again for
    // the monsters. For the shop below it stays hidden.
    EXPECT_TRUE(monsters->window && showsBar());
    comeBack();
    EXPECT_TRUE(showsTown());

    const auto summons = install(FunctionType::summonShop);
    // This wish leads to summonShop, not to the shop feature that enterLayer opens.
    role().setWillShowLayer(kSceneTipLayerType::shop);
    comeBack();
    EXPECT_TRUE(summons->window && !showsBar());
}

TEST_F(MainScene, SendsAnInviteCodeOnce) {
    Zan_ServerList::getInstance()->setInviteCode("wrong");
    comeBack();
    EXPECT_THAT(toastText(), HasSubstr("邀请码不正确"));
    // A refused code must neither count as entered nor leave the wait box up.
    EXPECT_FALSE(role().getisInputInviteCode() || isWaiting());
    EXPECT_EQ(sent<InviteInputCode>().value, "wrong");
    // Returning once more shows that a refused code isn't sent again by itself; a new one has to
    // be set, as below.
    comeBack();
    EXPECT_THAT(sentIds(), testing::Not(Contains(InviteInputCode::id)));

    Zan_ServerList::getInstance()->setInviteCode("loflzz");
    comeBack();
    EXPECT_TRUE(role().getisInputInviteCode());
    EXPECT_EQ(role().getInviterName(), "青岚");
}

TEST_F(MainScene, ANewDayRestoresItemLimitsThoughNoTickSawMidnight) {
    ItemManager& items = *ItemManager::getInstance();
    items.initUseItemLastTimes();
    const uint16_t item = items.getUseItemTidByType(ItemUseType::energy).at(0);
    const int perDay = items.getUseItemLastTimesByTID(item);
    // Uses up the day's allowance. The two seconds after it show that time alone doesn't bring it
    // back, without which the check at the end would prove nothing.
    items.setUseItemLastTimes({item, 0});
    runSeconds(2);
    ASSERT_NE(items.getUseItemLastTimesByTID(item), perDay);

    // The server's clock jumps a whole day in one step, so midnight falls between two ticks and
    // waiting for that moment would miss it.
    sandbox_.server().passTime(secondsPerDay);
    // Leaves the client time to hear from the server that the day has changed.
    runSeconds(12);
    EXPECT_EQ(items.getUseItemLastTimesByTID(item), perDay);
    EXPECT_THAT(sentIds(), Contains(11945));
}

TEST_F(MainScene, ThePageChangesBehindTheClouds) {
    install(FunctionType::mail)->openFunctionDialog();
    Vey_LayerChangeAni::change2Target(FunctionType::home);
    // After 0.2 seconds the old page is still there. At 0.4 the town has taken its place while the
    // clouds still cover it, and at 1.0 they have gone.
    runSeconds(0.2f);
    EXPECT_FALSE(showsTown());
    runSeconds(0.2f);
    EXPECT_TRUE(showsTown() && desktop::Screen().showsWindow("Vey_LayerChangeAni"));
    runSeconds(0.6f);
    EXPECT_FALSE(desktop::Screen().showsWindow("Vey_LayerChangeAni"));
}

TEST_F(MainScene, TheTownSaysWhenTheDoubleBattleIsClosed) {
    // With the server silent the wait box stays up, so it can be seen before the test hands in the
    // reply itself.
    sandbox_.setSilent(true);
    tapButton("onDoubleBattleClick");
    EXPECT_TRUE(isWaiting());
    // Result 2 is the closed case, which has to bring the toast and take the wait box away as
    // well.
    receive(DoubleMatchRoleInfoReply{.result = 2});
    EXPECT_EQ(toastText(), "未开放");
    EXPECT_FALSE(isWaiting());
}

// The command bar stands under most windows, and a glow of its own that pulsed drew the screen again in every
// frame, so that a window where nothing moves cost the host a frame sixty times a second.
TEST_F(MainScene, AWindowWhereNothingMovesDrawsNoFrameAfterItsFirst) {
    engine::director().setSurfaceSize({160, 240});
    ASSERT_TRUE(desktop::drawOffscreen());
    // From here on a frame in which nothing changed isn't drawn, and drewNewFrame tells the two
    // kinds apart.
    engine::director().setDrawsOnlyChanges(true);
    for (const int type : {FunctionType::mail, FunctionType::shop}) {
        Vey_FunctionManager::getInstance()->goFunction(type);
        settle();
        // Lets the window's opening motion run out, as its frames would be counted otherwise.
        runSeconds(0.5f);
        int drawn = 0;
        // 120 frames are two seconds at sixty a second, so something that changes once a second
        // would be caught as well.
        for (int frame = 0; frame < 120; ++frame) {
            runFrame();
            drawn += engine::director().drewNewFrame();
        }
        EXPECT_EQ(drawn, 0) << type;
    }
    // The director and the renderer are shared beyond this test, so a later one would inherit
    // these settings.
    engine::director().setDrawsOnlyChanges(false);
    engine::renderer().setDrawing(false);
}

// A host that sleeps until the next frame is due, as the desktop window does: at a still window only the
// server clock's seconds, the beats and the scene's timers of every second bring frames. The clock keeps the
// time that passed over the sleeps, and what the server sends meanwhile wakes the host at once.
TEST_F(MainScene, AStillWindowSleepsUntilATimerAndWakesForWhatTheServerSends) {
    engine::director().setSurfaceSize({160, 240});
    ASSERT_TRUE(desktop::drawOffscreen());
    engine::director().setDrawsOnlyChanges(true);
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::mail);
    settle();
    runSeconds(0.5f);

    const SocketClient& client = *SocketClient::getInstance();
    const uint32_t clockBefore = client.getServerTime();
    // The heartbeat counted below must come from the time slept, not from the start of the
    // session.
    sandbox_.forgetRequests();
    constexpr float sleptSeconds = 12;
    int frames = 0;
    for (float slept = 0; slept < sleptSeconds; ++frames) {
        // A display's beat at least, as the window waits.
        const float due = std::max(frameSeconds, engine::secondsToNextFrame());
        ASSERT_LE(due, 1.01f) << "the clock's next second comes at the latest";
        // The frame, the sandbox and the loop's own count take the same step; otherwise the
        // client's and the server's clocks compared below would drift apart.
        engine::director().runFrame(due);
        sandbox_.advance(due);
        ASSERT_TRUE(sandbox_.settle(SocketClient::progress));
        slept += due;
    }
    // Sleeps of about a second would make some twelve frames; the limit leaves room for the beats
    // and timers in between.
    EXPECT_LT(frames, 120) << "of 720 at sixty a second";
    // The difference is unsigned, so a clock that ran backwards would wrap round to a huge number
    // and fail here too.
    EXPECT_NEAR(double(client.getServerTime() - clockBefore), sleptSeconds, 1);
    EXPECT_NEAR(double(client.getServerTime()), double(sandbox_.server().now()), 1);
    EXPECT_GE(std::ranges::count(sandbox_.requests(), AccountHeart::id, &sandbox::SeenRequest::id), 1);

    // Works off the frames that are due at once, ten at most. The wait has to be above 0 before
    // the push, or a 0 after it would prove nothing.
    for (int frame = 0; frame < 10 && engine::secondsToNextFrame() == 0; ++frame) runFrame();
    ASSERT_GT(engine::secondsToNextFrame(), 0);
    // Hex 3039 is 12345, the number of coins read at the end.
    ASSERT_TRUE(sandbox_.pushHex(RoleUpdateCoin::id, "00 00 30 39"));
    ASSERT_TRUE(sandbox_.settle(SocketClient::progress));
    // The reader has counted the bytes a moment before it wakes the host.
    const auto pushed = std::chrono::steady_clock::now();
    // Waits on the real clock, because the bytes are read outside the sandbox's time. After five
    // seconds the loop gives up, and the check below fails instead of hanging.
    while (engine::secondsToNextFrame() != 0 &&
           std::chrono::steady_clock::now() - pushed < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(engine::secondsToNextFrame(), 0);
    // The wake-up just makes a frame due; the coins are read after that frame has run.
    runFrame();
    EXPECT_EQ(role().getCoin(), 12'345);
    engine::director().setDrawsOnlyChanges(false);
    engine::renderer().setDrawing(false);
}

TEST_F(MainScene, TheHeaderFollowsTheRecord) {
    EXPECT_THAT(headerText(), HasSubstr("\n50%"));
    EXPECT_GT(Zan_TeamData::getInstance()->getFightPower(),
              Zan_TeamData::getInstance()->getSprecialFightPower());
    // 9999 and 12345 are written out, while 88639999 is given in units of 万, ten thousand, and cut
    // off, not rounded: 8863.9999 reads 8863.
    for (const auto& [coins, text] :
         {std::pair{9'999, "\n9999\n"}, {12'345, "\n12345\n"}, {88'639'999, "\n8863万\n"}}) {
        receive(RoleUpdateCoin{coins});
        runFrame();
        EXPECT_THAT(headerText(), HasSubstr(text));
    }

    // The experience equals what the table gives for the whole level, and the header still stops
    // at 99%.
    receive(RoleUpdateExp{static_cast<uint64_t>(role().getExpByLevel(role().getLevel()))});
    runSeconds(1);
    EXPECT_THAT(headerText(), HasSubstr("\n99%"));

    // A level that the table lacks has no span of experience, and the server may send no energy cap.
    receive(RoleUpdateLevel{9999});
    // A default config carries an energy cap of 0, so the 96 energy reads "96/0", and the unknown
    // level reads 0%.
    receive(RoleBaseConfig{});
    runSeconds(1);
    EXPECT_THAT(headerText(), HasSubstr("\n0%\n96/0"));

    // Result 2 leaves the head at 0 as it was; with result 1 the 7 is taken over.
    receive(RoleChangeHeadResult{2, 7});
    EXPECT_EQ(role().getHead(), 0u);
    receive(RoleChangeHeadResult{1, 7});
    EXPECT_EQ(role().getHead(), 7u);
}

// A fight's gains come ahead of the fight's reply: under the challenge's wait box the header keeps what it
// showed, and catches up once the reply has taken the box away.
TEST_F(MainScene, GainsThatComeAheadOfAReplyShowWithIt) {
    // Lets the header catch up first, or a change still under way would look like one that got
    // past the wait box.
    runSeconds(1);
    const std::string before = headerText();
    Zan_Message::showWait();
    receive(RoleUpdateLevel{81});
    receive(RoleUpdateEnergy{137, 0});
    receive(RoleUpdateCoin{12'345});
    runSeconds(1);
    EXPECT_EQ(headerText(), before);
    // Nothing is received again after this, so the values below must come from what the record
    // took in while the box was up.
    Zan_Message::removeALLMessage();
    runSeconds(1);
    EXPECT_THAT(headerText(), HasSubstr("137/"));
    EXPECT_THAT(headerText(), HasSubstr("\n12345\n"));
}

TEST_F(MainScene, OffersTheDiscountThatEndsFirstAfterTheLastUsedUpOne) {
    const Vey_DiscountManager& discounts = *Vey_DiscountManager::getInstance();
    const auto offered = [&](std::vector<p_activity_unit> activities) {
        receive(DiscountActivityListReply{1, std::move(activities)});
        // Pay offers have a purchase left, 0 of 1, and exchange offers have none, 1 of 1, so here
        // an activity's type decides whether it is used up.
        receive(DiscountPayActivityInfoReply{1, {.offers = {{.times = 0, .totalTimes = 1}}}});
        receive(DiscountExchangeInfoReply{1, {.offers = {{.times = 1, .totalTimes = 1}}}});
        // The time is 100, so an activity with endTime 100 is already over. The 123 stands before
        // the activity's id in the settings key: 123 and 45 give the "12345" set below.
        const p_activity_unit* chosen = discountToOffer(discounts, 123, 100);
        return chosen ? chosen->realActivityID : 0;
    };
    const p_activity_unit usedUp{.realActivityID = 1, .endTime = 200, .type = DiscountType::exchange};
    const p_activity_unit late{.realActivityID = 45, .endTime = 400, .type = DiscountType::pay};
    const p_activity_unit early{.realActivityID = 3, .endTime = 300, .type = DiscountType::pay};
    const p_activity_unit over{.realActivityID = 4, .endTime = 100, .type = DiscountType::pay};

    // What comes before the last used-up activity in the list is passed over, so late is offered
    // after usedUp but not before it. An activity that is over has the same effect as a used-up
    // one. Of early and late, the one ending at 300 wins over the one ending at 400.
    EXPECT_EQ(offered({usedUp, late}), 45u);
    EXPECT_EQ(offered({late, usedUp}), 0u);
    EXPECT_EQ(offered({early, late}), 3u);
    EXPECT_EQ(offered({late, over}), 0u);
    // Once this key is set, late is no longer offered, although it is running and has a purchase
    // left.
    engine::settings().setBool("12345", true);
    EXPECT_EQ(offered({late}), 0u);
}

}  // namespace
