/*
 * Opens the profile, talent, reward and level-up windows in a running game and checks what they
 * show and send. The fixture starts as the veteran, and press taps a button and then waits until
 * the server's answer has been handled. Screenshots are taken at the states worth seeing. One
 * plain test of the counting animation needs no game at all.
 */
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/text/Zan_TextMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/data/PowerCount.h"
#include "Game/player/data/Vey_RewardView.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/player/data/Zan_RoleTalentManager.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/data/showRewards.h"
#include "Game/player/view/profile/Zan_LayerRoleLevelUp.h"
#include "Game/player/view/settings/SettingRows.h"
#include "Game/player/view/talents/Zan_LayerRoleTalent.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "desktop/journey/Screen.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// Frames are counted from 1. The rise from 100 to 105 arrives at frame 4 and holds there, and the
// fall stops at 500 however late the frame, so neither direction runs past its end value.
TEST(PowerCount, RunsThroughItsStepsAndStaysAtTheEnd) {
    const PowerCount rise{100, 105}, fall{2000, 500};
    std::vector<uint64_t> shown;
    for (int frame = 1; frame <= 6; ++frame) shown.push_back(rise.valueAt(frame));
    EXPECT_THAT(shown, testing::ElementsAre(101, 102, 104, 105, 105, 105));
    EXPECT_EQ(fall.valueAt(5), 1600u);
    EXPECT_EQ(fall.valueAt(100), 500u);
}

class ProfileWindows : public SandboxTest {
protected:
    ProfileWindows() { startAs(Profile::veteran); }

    // Taps and then settles, so that a check right after it sees the reply applied. A button that
    // only opens a box needs a second press to confirm.
    void press(const std::string& button) {
        tapButton(button);
        settle();
    }
};

TEST_F(ProfileWindows, SettingRowsFollowTheServersBytes) {
    // The rows for an empty list are the baseline, so the test does not depend on how many the
    // platform adds by itself.
    const size_t platformRows = settingRowsFor({}).size();
    // Seven bytes add only three rows. The list repeats 6 and holds 200, so rows cannot be counted
    // from its length.
    EXPECT_EQ(settingRowsFor({6, 3, 6, 1, 4, 5, 200}).size(), platformRows + 3);
}

// The length that decides is the one left after unknown kinds are dropped: coins plus an unknown
// entry is a single reward, and an unknown entry alone opens nothing.
TEST_F(ProfileWindows, ATypedRewardListPicksItsPopUpByItsLength) {
    const TypedReward coins{TypedReward::Kind::coins, 500}, unknown{TypedReward::Kind{9}, 1};
    const std::pair<Vey_RewardView, std::string_view> cases[] = {
        {{{unknown}}, ""},
        {{{coins, unknown}}, "Zan_LayerRewardOne"},
        {{{coins, coins}}, "Zan_LayerRewardMore"},
    };
    for (const auto& [list, expected] : cases) {
        list.showRewardMoreWithSerbuffer(MainSceneLayer::running()->getSubLayer());
        runSeconds(1);
        // Both names are checked in each case, so the wrong window showing beside the right one
        // also fails.
        for (const auto popUp : {"Zan_LayerRewardOne", "Zan_LayerRewardMore"})
            EXPECT_EQ(desktop::Screen().showsWindow(popUp), popUp == expected) << popUp;
        // The window is closed before the next case, or it would still be found there.
        if (!expected.empty()) press("确定");
    }
}

TEST_F(ProfileWindows, ATalentIsStudiedAndTakenBack) {
    const auto* talents = Zan_RoleTalentManager::getInstance();
    // The veteran may already have spent points, so the later checks compare with this count and
    // not with zero.
    const int spent = talents->getSpentPoint();
    pushOverMainScene(*make<Zan_LayerRoleTalent>());
    settle();
    screenshot("talents");
    const desktop::Screen screen;
    tap(screen.pointOf(screen.find({.text = "m_pFace", .ordinal = 2})));
    settle();

    press("onStudyClick");
    EXPECT_GT(talents->getSpentPoint(), spent);
    screenshot("talents-studying");

    // Taking the points back asks first. The request is made only by the second press, on the
    // box's own button, and the count then returns exactly to where it began.
    press("onBackPointClick");
    EXPECT_THAT(boxText(), HasSubstr(getText("20000310")));
    press(getText("10000014"));
    EXPECT_EQ(talents->getSpentPoint(), spent);
    EXPECT_FALSE(isWaiting());
}

TEST_F(ProfileWindows, ALevelUpIsSharedWithTheTeamsNames) {
    const Zan_RoleData& role = *Zan_RoleData::getInstance();
    Zan_LayerRoleLevelUp::show({.level = 9, .discoveryTimes = 5, .energy = 40});
    // Half a second of running time lets the window come in before the picture and the tap.
    runSeconds(0.5f);
    screenshot("level-up");
    press("onShareClick");
    const uint64_t leader = Zan_TeamData::getInstance()->getTeam().at(0).gerID;
    ASSERT_NE(leader, 0u);
    // The leader's name is searched with a comma in front, which ties it to the list of names in
    // the shared sentence.
    EXPECT_THAT(shownText(),
                testing::AllOf(HasSubstr(role.getName()),
                               HasSubstr("," + Zan_GerManager::getInstance()->getGerRealName(leader)),
                               HasSubstr("得利干将")));
    screenshot("level-up-share");
}

}  // namespace
