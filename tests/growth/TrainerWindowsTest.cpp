/*
 * Checks how specializations and skins are described, priced and shown to a veteran player in the
 * sandbox. Details and prices come from plain calls, while the windows are opened in the running
 * main scene, given replies with receive() and worked through their buttons. The outcome is read
 * from toasts, window texts and the requests that went out. Ids without a table row get special
 * care, because a window has to stay usable with them.
 */
#include "Game/growth/view/skins/Vey_LayerMainRoleSkin.h"
#include "Game/growth/view/specialization/Vey_LayerTRSpecail.h"
#include "Game/monsters/data/Vey_TrainerData.h"
#include "Game/player/data/Vey_RoleSkinData.h"
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class TrainerWindows : public SandboxTest {
protected:
    template <class Window>
    Ref<Window> open() {
        // The window takes the place of the sub layer before it and is settled before it is
        // returned, so a test can read its texts and press its buttons at once.
        const auto window = make<Window>();
        MainSceneLayer::running()->replaceSubLayer(window, true);
        settle();
        return window;
    }
    void press(const std::string& button) {
        tapButton(button);
        settle();
    }

    sandbox::Player& player_ = startAs(Profile::veteran);
};

// The number depends on the detail's id and the player's level, and fills each placeholder of the
// pattern. Id 302 gives 30 at level 50 and 28 at level 40. Both results of id 206 are level times
// level times 1000: 50 gives 2500000, and 65535 gives 4294836225000, which no longer fits 32 bits.
// Ids 403, 104 and 907 return the pattern unformatted, so a doubled percent sign stays doubled.
TEST(SpecializationDetails, GrowWithTheLevelAndAreCutOff) {
    struct Case {
        int32_t id;
        int level;
        const char* pattern;
        const char* text;
    };
    for (const auto& [id, level, pattern, text] : {
             Case{101, 50, "%d %d", "1 1"},
             Case{401, 50, "%d %d", "8 8"},
             Case{302, 50, "%d %d", "30 30"},
             Case{302, 40, "%d %d", "28 28"},
             Case{203, 50, "%d%%", "4%"},
             Case{305, 55, "%d", "9"},
             Case{206, 50, "%d", "2500000"},
             Case{206, 65535, "%d", "4294836225000"},
             Case{403, 50, "100%%", "100%%"},
             Case{104, 50, "%d", "%d"},
             Case{907, 50, "%d", "%d"},
         }) {
        EXPECT_EQ(describeDetail({.id = id, .des = pattern}, level), text) << id;
    }
}

// Each case with two costs fixes which comes first: coin, gerExp, gold, reputation, roleExp,
// items, then gers. This is not the order of the fields, where roleExp follows coin. An empty
// block gives id 0, no name, and counts as affordable.
TEST_F(TrainerWindows, TheFirstThingInTheBlockIsThePriceOfForgetting) {
    // Taking the purse as it is puts the cases exactly on the bound: all the coins are enough, one
    // more is not.
    const auto coins = static_cast<int32_t>(Zan_RoleData::getInstance()->getCoin());
    struct Case {
        Vey_RewardInfo cost;
        uint16_t id;
        bool affordable;
    };
    for (const auto& [cost, id, affordable] : {
             Case{{.coin = coins, .gerExp = 1}, 20007, true},
             Case{{.coin = coins + 1}, 20007, false},
             Case{{.gerExp = 1, .gold = 1}, 20004, false},
             Case{{.gold = 1, .reputation = 1}, 20008, true},
             Case{{.roleExp = 1, .reputation = 1}, 20006, true},
             Case{{.roleExp = 1, .items = {{23001, 0, 0, 1}}}, 20005, false},
             Case{{.items = {{23001, 0, 0, 300}}, .gers = {{0, 1, 1010}}}, 23001, true},
             Case{{.gers = {{0, 1, 1010}}}, 1010, true},
             Case{{.gers = {{0, 1, 7150}}}, 7150, false},
             Case{{}, 0, true},
         }) {
        const auto price = ForgettingPrice::of(&cost);
        EXPECT_EQ(price.costID, id);
        EXPECT_EQ(price.costAffordable(), affordable) << id;
        EXPECT_EQ(price.name().empty(), id == 0) << id;
    }
}

TEST_F(TrainerWindows, AnUnknownSpecializationAndAnUnknownPriceLeaveTheWindowUsable) {
    receive(TrSpecialInfoReply{1077, 1, {.items = {{9, 0, 0, 3}}}});
    const auto window = open<Vey_LayerTRSpecail>();
    EXPECT_THAT(textIn(window), testing::AllOf(HasSubstr("润物"), HasSubstr("已学习其他专精")));

    receive(TrSpecialInfoReply{Specialization::fire, 1, {.items = {{9, 0, 0, 3}}}});
    press("onFireSuperClick");
    press("onForgetClick");
    // Item 9 has no name to show, so the toast goes straight from the amount to the comma. The
    // refusal comes before any request is sent.
    EXPECT_EQ(toastText(), "遗忘当前专精需要消耗3,但是不足");
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(TrainerWindows, ASkinWithoutRecipeStagesOrPicturesIsShownBare) {
    writeTable("xml/item/trainer_skin.xml", R"(<skins resource="skins.plist">
        <skin Id="5" Male="1"/><skin Id="6" Male="2"/></skins>)");
    // The manager must be made anew to read the table just written.
    Vey_RoleSkinData::destroyInstance();
    const auto window = open<Vey_LayerMainRoleSkin>();
    window->setSwitchRoleIcon(77);
    press("onComposeClick");
    EXPECT_EQ(toastText(), "没有该皮肤");
    EXPECT_FALSE(isWaiting());
}

}  // namespace
