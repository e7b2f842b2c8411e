/*
 * Plays through the windows that feed, rank up, awaken, recast and down-rank monsters, with the
 * sandbox answering as the server. Each test opens a window on one of the veteran's monsters,
 * presses its buttons and then compares the game's store, the texts shown and the messages sent.
 * Many buttons start an animation, so the time waited after a press is part of the scenario: some
 * steps need it finished, and one needs it still running.
 */
#include "Game/events/data/RebateMessages.h"
#include "Game/growth/data/RestoreMessages.h"
#include "Game/growth/view/restore/Vey_LayerGerRestore.h"
#include "Game/growth/view/restore/Vey_LayerItemRestore.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/monsters/view/awakening/Vey_LayerAwakeMain.h"
#include "Game/monsters/view/awakening/Vey_LayerResetAwake.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhance.h"
#include "Game/monsters/view/growth/Zan_LayerGerEnhanceSpecial.h"
#include "Game/monsters/view/growth/Zan_LayerGerUpdate.h"
#include "Game/monsters/view/mirror/Vey_LayerMirrorMain.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "engine/controls/Button.h"
#include "engine/layout/Timelines.h"
#include "sandbox/player/Trainer.h"
#include "tests/support/game/SandboxTest.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// The veteran's monsters.
constexpr uint64_t awakenedLion = 2001, nineteenth = 2003, wolf = 2004, ram = 2009, ninth = 2010;
constexpr uint64_t lastForm = 2012, whale = 2013;

class GerGrowthWindowsTest : public SandboxTest {
protected:
    GerGrowthWindowsTest() : player_(startAs(Profile::veteran)) {}

    template <class Window>
    Ref<Window> open(Ref<Window> window) {
        MainSceneLayer::running()->replaceSubLayer(window, false);
        settle();
        return window;
    }
    // With no seconds given, the answer has arrived but an animation it started may still be
    // playing.
    void tapAndWait(const std::string& button, float seconds = 0) {
        tapButton(button);
        settle();
        runSeconds(seconds);
    }
    // Looked up anew on each call, so a test sees what the last message left. The uid must still
    // be owned.
    static GerData& monster(uint64_t uid) { return *Zan_GerManager::getInstance()->editGerData(uid); }

    sandbox::Player& player_;
};

TEST_F(GerGrowthWindowsTest, AVanishedMonsterLeavesEveryWindowEmpty) {
    const auto mirrorWith = [](uint64_t uid) {
        const auto mirror = make<Vey_LayerMirrorMain>();
        mirror->setGerUID(uid);
        return mirror;
    };
    // The windows are all made before the first monster is deleted, and each has a monster of its
    // own, so one case cannot empty another. An empty button name means that nothing is pressed.
    const std::tuple<uint64_t, Ref<Zan_LayerWindow>, std::string> cases[] = {
        {wolf, Zan_LayerGerUpdate::create(wolf, Zan_LayerGerUpdate::From::team), "吞噬"},
        {ram, make<Zan_LayerGerEnhance>(ram), "退化"},
        {ninth, Zan_LayerGerEnhanceSpecial::create(ninth), "继续进化"},
        {nineteenth, make<Vey_LayerGerRestore>(nineteenth), "onCloseClick"},
        {whale, make<Vey_LayerAwakeMain>(whale), ""},
        {awakenedLion, make<Vey_LayerResetAwake>(awakenedLion, 1), ""},
        {lastForm, mirrorWith(lastForm), "onAddClick"},
    };
    for (const auto& [uid, window, button] : cases) {
        SCOPED_TRACE(uid);
        // Read before the deletion, as monster() would find nothing afterwards. The two awakening
        // windows are recognised by another text than the name.
        const std::string name = monster(uid).getTemplete()->getGerName(monster(uid).form());
        const std::string telltale = uid == whale ? "觉醒 +1:" : uid == awakenedLion ? "猛攻3级" : name;
        open(window);
        EXPECT_THAT(textIn(window), HasSubstr(telltale));
        receive(GerDel{{uid}});
        runFrames(2);
        EXPECT_THAT(textIn(window), Not(HasSubstr(telltale)));
        if (!button.empty()) tapAndWait(button);
        // A button pressed on an emptied window must not send a request for a monster that no
        // longer exists.
        EXPECT_THAT(sentIds(), testing::IsEmpty());
    }
}

TEST_F(GerGrowthWindowsTest, LevelUpPagesThroughTheTeamAndARefusalPlaysNothing) {
    const auto window = open(Zan_LayerGerUpdate::create(2002, Zan_LayerGerUpdate::From::team));
    EXPECT_THAT(textIn(window), HasSubstr("等级：78 -> 78"));
    // Taken as a share of the scene's height, so the drag lands in the same area whatever the
    // screen's size.
    const float height = scene()->getContentSize().height * 0.68f;
    drag({60, height}, {300, height});
    runSeconds(0.5f);
    screenshot("level-up-team");
    for (const char* button : {"自动添加", "吞噬"}) {
        // Food is added first, so that the refusal can only be about the level and not about a
        // missing choice.
        window->addData(ram);
        tapAndWait(button);
        EXPECT_EQ(toastText(), "精灵等级不能大于训练师等级。");
    }
    EXPECT_TRUE(part<Button>(window, "m_pUpdateBt")->isGreyed());

    const Timelines* timelines = Timelines::of(window->getChildren().front());
    // Any animation left from before would spoil this check, so the refused result comes first. It
    // must start nothing, and only the accepted one plays par1.
    receive(GerEatResult{4});
    EXPECT_EQ(timelines->getRunningName(), "");
    receive(GerEatResult{gerResultOk});
    EXPECT_EQ(timelines->getRunningName(), "par1");
}

TEST_F(GerGrowthWindowsTest, TheLastFormIsPaidWithBonusDiamondsToo) {
    using sandbox::balance, sandbox::spend, sandbox::gain;
    // The purse is emptied first, so the numbers below are exact: 299 is refused and 300 is
    // enough.
    spend(player_, Currency::diamonds, balance(player_, Currency::diamonds));
    gain(player_, Currency::diamonds, 299);
    open(Zan_LayerGerEnhanceSpecial::create(nineteenth));
    tapAndWait("onSaintClicked");
    EXPECT_EQ(toastText(), "材料不足。");

    gain(player_, Currency::diamonds, 1);
    settle();
    // Makes sure that gold alone could not have paid the 300. Without it the test could pass
    // although the bonus diamonds were not counted.
    ASSERT_LT(sandbox::trainer(player_).gold, 300);
    tapAndWait("onSaintClicked", 2);
    EXPECT_EQ(monster(nineteenth).quallity, 20);
}

TEST_F(GerGrowthWindowsTest, AwakensRollsAgainAndTakesOver) {
    const auto window = open(make<Vey_LayerAwakeMain>(awakenedLion));
    EXPECT_THAT(textIn(window), AllOf(HasSubstr("300/30"), HasSubstr("8800万/150000"), HasSubstr("3/1"),
                                      HasSubstr("(解封条件:进阶+15 完成觉醒+3)")));
    screenshot("awaken");
    // Each waking must finish its animation before the next press. The three together fill the
    // last of the five slots.
    tapAndWait("onStartAwakeClick", 1.2f);
    tapAndWait("onStartAwakeClick", 1.2f);
    tapAndWait("onStartAwakeClick", 1.2f);
    EXPECT_EQ(monster(awakenedLion).awakeMap.size(), 5u);
    screenshot("awakened");

    window->pushLayer(make<Vey_LayerResetAwake>(awakenedLion, 4), Push::onTop);
    settle();
    EXPECT_THAT(shownText(), HasSubstr("52000/40"));
    screenshot("recast");
    tapAndWait("OnResetClick", 1);
    screenshot("recast-rolled");

    // Only a skill above rank 4 is asked about.
    sentIds();
    // The rolled skill is overwritten so that the question does not depend on the roll: 104 brings
    // up the box, and 103 further down goes straight to the server. Cancelling the box in between
    // must send nothing, or the list of messages below would be longer.
    monster(awakenedLion).resetAwakeMap[4] = 104;
    tapAndWait("OnCancelClick");
    EXPECT_THAT(boxText(), HasSubstr("稀有属性"));
    tapAndWait("取消");
    monster(awakenedLion).resetAwakeMap[4] = 103;
    tapAndWait("OnCancelClick", 1);
    // The coins spent move the gift money's rebates, which the game then asks for again.
    EXPECT_THAT(sentIds(), testing::ElementsAre(AwakeRecastGer::id, ActivityRebateInfo::id));

    // Kept before the press, because taking over moves the waiting skill into the awakened ones.
    const uint32_t rolled = monster(awakenedLion).resetAwakeMap.at(4);
    tapAndWait("OnOKClick", 1);
    EXPECT_EQ(monster(awakenedLion).awakeMap.at(4), rolled);
    EXPECT_THAT(shownText(), Not(HasSubstr("再次重铸")));
}

TEST_F(GerGrowthWindowsTest, DownRankAsksBeforeAnAwakeningGoesAndStaysForItsAnimation) {
    // All five slots are awake, so one rank down is sure to close the last one and the question
    // has to come.
    monster(awakenedLion).awakeMap = {{1, 101}, {2, 101}, {3, 101}, {4, 101}, {5, 101}};
    const auto window = open(make<Vey_LayerGerRestore>(awakenedLion));
    tapAndWait("退化");
    EXPECT_THAT(boxText(), HasSubstr("觉醒状态消失"));
    tapAndWait("继续");
    // Pressed while the animation plays: the window must refuse to close. The store has already
    // lost the fifth awakening by then, but the refund is not shown yet.
    tapButton("onCloseClick");
    EXPECT_TRUE(window->isRunning());
    EXPECT_EQ(monster(awakenedLion).awakeMap.size(), 4u);
    EXPECT_FALSE(window->getSubLayer());

    // The refund is not lost when the player leaves by another way.
    MainSceneLayer::running()->goLayerHome();
    runFrames(2);
    EXPECT_THAT(shownText(), HasSubstr("金币*40000"));

    // At the lowest rank the window explains itself and must not name a price in diamonds. Below,
    // an item window for uid 0 has to open with a note instead of an item.
    EXPECT_THAT(textIn(open(make<Vey_LayerGerRestore>(ram))),
                AllOf(HasSubstr("已经退化到最小品阶"), HasSubstr("岩角羊+0"), Not(HasSubstr("钻石"))));
    EXPECT_THAT(textIn(open(make<Vey_LayerItemRestore>(0))), HasSubstr("当前你不拥有该装备"));
}

}  // namespace
