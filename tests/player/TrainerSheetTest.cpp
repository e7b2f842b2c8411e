// The trainer's sheet and what it opens, and the level-up.
#include "Common/Lookup.h"
#include "Common/text/Format.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/items/data/ItemManager.h"
#include "Game/player/data/HeadChoices.h"
#include "Game/player/data/LevelBreak.h"
#include "Game/player/data/Zan_ChangeNameManager.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/view/Vey_LayerCommand.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "Game/player/view/profile/Zan_LayerRoleDetail.h"
#include "Game/player/view/profile/Zan_LayerRoleLevelUp.h"
#include "SinaWeibo/WeiboManager.h"
#include "desktop/journey/Screen.h"
#include "engine/controls/EditBox.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Settings.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// Runs the sheet and its follow-up windows against the sandbox server. Calls to the platform are
// recorded by bridge(), and its answers are set by hand before the window that asks for them
// opens.
class TrainerSheet : public SandboxTest {
protected:
    TrainerSheet() { startAs(Profile::veteran); }

    static bool shows(std::string_view window) { return desktop::Screen().showsWindow(window); }
    bool showsBar() { return scene()->getChildByTag<Vey_LayerCommand>(Tag::commandBar)->getIsVisible(); }

    // Settling alone is followed by another half second of frames, so that a window is really up
    // before it is looked for or tapped.
    void letItOpen() {
        settle();
        runSeconds(0.5f);
    }
    void press(const std::string& button) {
        tapButton(button);
        letItOpen();
    }
    void openSheet() {
        Zan_LayerRoleDetail::show();
        letItOpen();
    }
    // The role receives the new level before the window opens, and the window is handed the old
    // one: levelUpTo(18) passes 17.
    void levelUpTo(uint16_t level) {
        receive(RoleUpdateLevel{level});
        Zan_LayerRoleLevelUp::show({.level = level - 1, .discoveryTimes = 5, .energy = 40});
        letItOpen();
    }
};

TEST_F(TrainerSheet, ACountdownNeverRunsBelowZero) {
    openSheet();
    const auto energyLines = [this](int secondsToGo) {
        // Energy 5, then the time of the next point as eight hex digits. With -1 that time has
        // already passed.
        receiveHex(RoleUpdateEnergy::id, format("0005 %08x", serverTime() + secondsToGo));
        runFrames();
        const std::string text = textIn(scene()->getChildByTag(Tag::roleDetail));
        // Cuts out the energy lines alone, because another countdown on the sheet could otherwise
        // satisfy the check. If the energy text is missing, substr throws and the test fails.
        const size_t start = text.find("体力：5/");
        return text.substr(start, text.find("探险次数") - start);
    };
    // 125 seconds are 02:05; the last digit is left open because the clock may have moved on by
    // then.
    EXPECT_THAT(energyLines(125), HasSubstr("下一点恢复：02:0"));
    EXPECT_THAT(energyLines(-1), HasSubstr("下一点恢复：00:00"));
}

TEST_F(TrainerSheet, AFullCountHasNoRecoveryClock) {
    openSheet();
    const auto pvpClockShown = [this](uint16_t left) {
        // The recovery time lies 300 seconds ahead for both counts, so the count alone decides: 14
        // shows the clock and 15, the full count, hides it.
        receive(RoleUpdatePvpTimes{left, static_cast<uint32_t>(serverTime() + 300)});
        runFrames();
        return part(scene()->getChildByTag(Tag::roleDetail), "m_pNextPvp")->isShown();
    };
    EXPECT_TRUE(pvpClockShown(14));
    EXPECT_FALSE(pvpClockShown(15));
}

TEST_F(TrainerSheet, RandomFightsShowOnlyTheTriesTheServerGives) {
    openSheet();
    const auto line = [this](uint8_t left) {
        receive(RoleUpdateRandomPvpTimes{left});
        runFrames();
        // A hidden label may still hold an old text, so it is reported as empty.
        const auto* label = part<Label>(scene()->getChildByTag(Tag::roleDetail), "roleSinglePVPTImes");
        return label->isShown() ? label->getText() : std::string{};
    };
    EXPECT_EQ(line(0), "");
    EXPECT_EQ(line(3), "讨伐次数:3");
}

TEST_F(TrainerSheet, OnlyTheServerOffersTheInvitation) {
    // The value 2 offers the invitation and 3 does not. The offer comes first, so the second round
    // also shows that a later reply withdraws it.
    for (const bool offered : {true, false}) {
        receive(RoleSettingReply{{0, static_cast<uint8_t>(offered ? 2 : 3), 0}});
        openSheet();
        EXPECT_EQ(textIn(scene()->getChildByTag(Tag::roleDetail)).find("邀请有礼") != std::string::npos,
                  offered);
        press("onCloseClick");
    }
}

TEST_F(TrainerSheet, APaidRenameNeedsAllItsCards) {
    constexpr uint16_t card = 20011;
    const auto owned = static_cast<uint16_t>(ItemManager::getInstance()->getItemEntityCount(card));
    openSheet();
    for (const bool enough : {false, true}) {
        // One card more than owned must be refused with a toast and without a request; a price of
        // exactly the owned count must go through. The refusal runs first because the accepted
        // name ends the test.
        const auto price = static_cast<uint16_t>(enough ? owned : owned + 1);
        receive(RoleChgNameFreeTimesReply{RenameKind::trainer, 0, {card, price}});
        letItOpen();
        dynamic_cast<EditBox&>(*desktop::Screen().find({"m_pUnionName"})).setText("一二三四五六七八");
        press("onOKClicked");
        EXPECT_EQ(contains(sentIds(), RoleChgName::id), enough);
        if (enough) break;
        EXPECT_EQ(toastText(), getText("60000008"));
        press("onCancelClicked");
    }
    EXPECT_EQ(Zan_RoleData::getInstance()->getName(), "一二三四五六七八");
}

TEST_F(TrainerSheet, HeadsAreSkinsAndThenMonstersByFallingTemplateAndShape) {
    const std::vector<HeadChoice> heads = listHeadChoices();
    // Skins carry star 7, so the first head with another star begins the monsters.
    const auto monsters = std::ranges::find_if(heads, [](const HeadChoice& head) { return head.star != 7; });
    ASSERT_NE(monsters, heads.begin());
    // Needs more than five monsters, since a very short list would be sorted by chance.
    ASSERT_GT(heads.end() - monsters, 5);
    // The remainder of the code is compared first and the quotient breaks ties, both falling.
    // Sorting by the plain code would group by shape instead.
    EXPECT_TRUE(std::ranges::is_sorted(monsters, heads.end(), std::greater{}, [](const HeadChoice& head) {
        return std::pair{head.code % HeadCode::shapeStep, head.code / HeadCode::shapeStep};
    }));
    EXPECT_THAT(heads, testing::Each(testing::Field(&HeadChoice::star, testing::Ge(2))));
}

TEST_F(TrainerSheet, TheChannelsRowsReachItsSdk) {
    for (const auto question :
         {"isNeedCreateUsercenter", "isNeedCreateFAQ", "isNeedAddLogoutNode", "isNeedGuest"})
        bridge().answers[question] = true;
    receive(RoleSettingReply{{8, 9}});
    const std::tuple<int, const char*, const char*> channels[] = {
        {11, "onBBSClick", "openBBS"}, {15, "onBBSClick", "openCenter"}, {100, "on91AppClick", "openCenter"}};
    for (const auto& [source, button, call] : channels) {
        bridge().answers["getSrcType"] = source;
        // The layer is entered again for each source, so that its rows are built from the new
        // answer.
        Zan_SceneMain::running()->enterLayer(MainScreen::settings, 0);
        letItOpen();
        // Two of the channels expect openCenter; without clearing, the call of the second would
        // pass for the third.
        bridge().calls.clear();
        press(button);
        EXPECT_THAT(bridge().calls, Contains(HasSubstr(call))) << source;
    }
    EXPECT_THAT(shownText(), HasSubstr("进入用户中心"));
    EXPECT_FALSE(showsBar());
    screenshot("settings-channel");
    press("onFAQClick");
    EXPECT_THAT(bridge().calls, Contains(HasSubstr("openFAQ")));
    // Leaving the settings must also bring back the command bar that they hid.
    press("onSoldClick");
    EXPECT_TRUE(shows("Vey_LayerHome") && showsBar());
}

// A channel that holds no login has none to end and never calls back: the row leaves for the login itself,
// where a wait that nothing ended was raised again by each tap.
TEST_F(TrainerSheet, LoggingOutWithoutTheChannelsLoginLeavesForTheLogin) {
    bridge().answers["isNeedAddLogoutNode"] = true;
    bridge().answers["getSrcType"] = 27;
    receive(RoleSettingReply{{9}});
    openSheet();
    press("设置");
    // Forgets what opening the settings called, so that the check for goLogout covers the tap
    // alone.
    bridge().calls.clear();
    press("onUNRegistClick");
    EXPECT_FALSE(shows("Zan_MessageBox3"));
    EXPECT_THAT(bridge().calls, testing::Not(Contains(HasSubstr("goLogout"))));
    EXPECT_TRUE(waitUntil([] { return shows("Zan_SceneLoginBackground"); }));
}

TEST_F(TrainerSheet, ALevelUpLeadsToTheTipOfWhatItUnlocks) {
    levelUpTo(18);
    screenshot("level-up-sheet");
    press("onConfirmClicked");
    EXPECT_FALSE(shows("Zan_LayerRoleLevelUp"));
    EXPECT_TRUE(shows("Vey_FunctionActivatedTip"));
    screenshot("level-up-tip");
}

TEST_F(TrainerSheet, AGuestIsAskedToRegisterFromLevelTen) {
    bridge().answers["isNeedGuest"] = true;
    // Level 9 is the last without the question: confirming closes the window at once. At 10 and 11
    // the question comes first, and either answer closes the window.
    levelUpTo(9);
    press("onConfirmClicked");
    EXPECT_FALSE(shows("Zan_LayerRoleLevelUp"));

    levelUpTo(10);
    press("onConfirmClicked");
    EXPECT_THAT(boxText(), HasSubstr("训练师，注册正式帐号"));
    press("取消");
    EXPECT_FALSE(shows("Zan_LayerRoleLevelUp"));

    levelUpTo(11);
    press("onConfirmClicked");
    press("注册");
    EXPECT_THAT(bridge().calls, Contains(HasSubstr("goRegist")));
    EXPECT_FALSE(shows("Zan_LayerRoleLevelUp")) << "the window closes once the registration has started";
}

TEST_F(TrainerSheet, ASharedLevelUpIsRewardedAndComesBack) {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    const auto coins = role.getCoin();
    engine::settings().setInt("LastWeiboType", static_cast<int>(WeiboType::tencent));
    // Uses the current level, so the reward below can be worked out from it: at level 50 it would
    // be 50 * 10 + 1000 = 1500 coins.
    levelUpTo(role.getLevel());
    press("onShareClick");
    screenshot("level-up-post");
    press("onConfirmClicked");
    EXPECT_THAT(bridge().calls, Contains(HasSubstr("谁来与我决一死战？")));

    // The bridge merely records the post, so its success has to be reported by hand before the
    // reward is given.
    WeiboManager::getInstance()->onShareSuccess();
    letItOpen();
    EXPECT_EQ(role.getCoin(), coins + role.getLevel() * 10 + 1000);
    EXPECT_TRUE(shows("Zan_LayerRoleLevelUp"));
}

TEST_F(TrainerSheet, LevelBreaksShowASecondApart) {
    receive(LevelBreak{.kind = 1, .gains = {{1, 111}}});
    receive(LevelBreak{.kind = 1, .gains = {{1, 222}}});
    // Both arrive together but none is up at once. Each step of 1.1 seconds passes one more
    // interval, and the first is still there when the second appears, giving 0, 1 and 2.
    for (const int shown : {0, 1, 2}) {
        EXPECT_EQ(std::ranges::count(scene()->getChildren(), ZOrder::levelBreak,
                                     [](const Ref<Node>& node) { return node->getZOrder(); }),
                  shown);
        runSeconds(1.1f);
    }
}

TEST(LevelBreak, KeepsOnlyTheGainsAboveZero) {
    // The second gain is eight bytes wide and holds 2^32, which a 32-bit read would lose. FFFFFFFF
    // is -1 and is dropped like the zeros. From the third gain on, a value equals its own key, so
    // one filed under the wrong key shows up, such as 0x0B for 11 or the two-byte 0x0016 for 22.
    const auto push = decoded<LevelBreak>(
        bytesOf("02 0005 00000007 0000000100000000 0000000B FFFFFFFF 00000000 00000000 00000000 00000000 "
                "00000000 00000000 00000000 00000000 00000003 00000000 00000000 00000006 0000 0016 "
                "00000011 00000000 00000000 00000000 00000000 00000000 00000000 0000001A"));
    const std::map<int16_t, int64_t> gains{{1, 7},   {2, 1LL << 32}, {3, 3},   {6, 6},
                                           {11, 11}, {17, 17},       {22, 22}, {26, 26}};
    EXPECT_EQ(push.gains, gains);
}

}  // namespace
