/*
 * Plays a new player's way from the first story through naming and the choice of a starter to the
 * loading, by tapping buttons and feeding server replies as raw bytes. The fixture's helpers bring
 * the scenes to the point a test needs; openCreation has to come before openPick, which expects
 * the name step on screen. The tests then read back what was sent and shown. sentIds is called
 * between steps even where its result is dropped, so that the next exact comparison covers only
 * later messages.
 */
#include "Game/login/view/Vey_LayerSelectMonster.h"
#include "Game/login/view/Zan_SceneRoleCreate.h"
#include "Game/login/view/Zan_SceneStory.h"
#include "sandbox/battle/Fight.h"
#include "tests/support/game/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class RoleCreationTest : public GameTest {
protected:
    void openCreation() {
        show(make<Zan_SceneRoleCreate>());
        runSeconds(0.2f);
    }
    void openPick() {
        tapButton("下一步");
        // Only an accepted name leads on to the starter's choice; code 03 for the same message
        // brings a toast instead.
        receiveHex(10017, "01");
        runFrames();
        sentIds();
    }
    bool comesToShow(std::string_view text) {
        return runUntil([&] { return shownText().find(text) != std::string::npos; });
    }
    void hearStory(StoryPart part, std::string_view lastWords) {
        show(make<Zan_SceneStory>(part));
        ASSERT_TRUE(comesToShow(lastWords));
        screenshot("story-" + std::to_string(static_cast<int>(part)));
        tapButton("onCloseClicked");
    }
};

TEST_F(RoleCreationTest, Names) {
    // Eight characters pass and nine fail. The nine-character name also holds the word refused in
    // 小笨蛋, so length is judged before content. The emoji counts for more than one: with the seven
    // letters it makes eight code points, yet the name is too long.
    const std::pair<const char*, NameFault> cases[] = {
        {"一二三四五六七八", NameFault::none},
        {"Az09", NameFault::none},
        {"", NameFault::empty},
        {"笨蛋三四五六七八九", NameFault::tooLong},
        {"abcdefg😀", NameFault::tooLong},
        {"小笨蛋", NameFault::illegal},
        {"a b", NameFault::illegal},
        {"a_b", NameFault::illegal},
        {"１", NameFault::illegal},
        {"a\xFF", NameFault::illegal},
    };
    for (const auto& [name, fault] : cases) EXPECT_EQ(faultOfRoleName(name), fault) << name;
}

TEST_F(RoleCreationTest, RandomNamesComeFromTheListsOfTheSex) {
    writeTable(
        "xml/role_name.xml",
        R"(<names><name name="a"/><name type="3" name="b"/><name type="2" name="c"/><name type="4" name="d"/></names>)");
    // Each list holds one name here, so the random pick has one outcome. The entry without a type
    // and type 3 join to "ab", type 2 gives "c", and type 4 goes into neither.
    EXPECT_EQ(RoleNames::load().randomName(Sex::female), "ab");
    EXPECT_EQ(RoleNames::load().randomName(Sex::male), "c");
}

TEST_F(RoleCreationTest, ATapOnTheFiguresChangesTheSexOnce) {
    openCreation();
    tap({320, 600});
    runSeconds(0.2f);
    openPick();
    tapButton("就选它了");
    // A tap handled twice would have switched the sex back.
    EXPECT_EQ(sent<AccountCreate>().sex, Sex::male);
}

TEST_F(RoleCreationTest, EveryRefusalLeavesAnotherTry) {
    openCreation();
    tapButton("下一步");
    receiveHex(10017, "03");
    EXPECT_EQ(toastText(), "角色名称已经被使用");
    openPick();
    tapButton("onBackClicked");
    openPick();

    for (const auto& [code, text] : {std::pair{"00", "创建失败"}, {"07", "训练师创建错误号：7"}}) {
        tapButton("就选它了");
        EXPECT_THAT(sentIds(), ElementsAre(10003, 15203));
        receiveHex(10004, code);
        EXPECT_EQ(toastText(), text);
    }
    tapButton("就选它了");
    receiveHex(10004, "01");
    receiveHex(10183, "04");
    EXPECT_EQ(toastText(), "未知错误.");
    sentIds();

    tapButton("就选它了");
    // The account exists by now, so this try sends 10182 for the starter instead of creating again
    // with 10003.
    EXPECT_THAT(sentIds(), ElementsAre(10182, 15203));
    receiveHex(10183, "01");
    EXPECT_THAT(sentIds(), ElementsAre(10101, 10401, 10411));
}

TEST_F(RoleCreationTest, AConfirmedChoiceComesWithoutItsSpecialization) {
    auto* pick = show(make<Vey_LayerSelectMonster>());
    pick->goConfirm(3);
    EXPECT_EQ(pick->getSubLayer(), nullptr);
    pick->goConfirm(0);
    tapButton("再想想");
    pick->goConfirm(1);
    screenshot("starter-confirm");
    tapButton("确定");
    // 0x27C6 is message 10182 and 0x0FB4 is 4020; nothing follows that value.
    EXPECT_EQ(sentHex(), "27C6 0FB4");
    receiveHex(10183, "");
    EXPECT_FALSE(isWaiting()) << "a reply without its result ends the wait too";
    EXPECT_THAT(takeReplyFaults(), testing::SizeIs(1));

    pick->goConfirm(1);
    tapButton("确定");
    receiveHex(10183, "05");
    EXPECT_FALSE(isWaiting());
    EXPECT_EQ(toastText(), "");
}

TEST_F(RoleCreationTest, TheFirstStoryLeadsToTheCreation) {
    hearStory(StoryPart::roleCreation, "你叫什么名字？");
    EXPECT_TRUE(comesToShow("创建训练师"));
}

TEST_F(RoleCreationTest, TheLastStoryWaitsForTheBattleSceneToClose) {
    hearStory(StoryPart::demoFight, "你的本事。");
    receive(RoleDemoFightReply{RoleDemoFightReply::fought,
                               sandbox::makeFight(sandbox::sideOf({4020}), sandbox::sideOf({2010}), true)});
    // An empty scene on top plays the battle's part; the story must stay silent until the stack is
    // back at its root.
    engine::director().pushScene(make<Scene>());
    runSeconds(1);
    EXPECT_EQ(shownText(), "");
    engine::director().popToRootScene();
    EXPECT_TRUE(comesToShow("这就开始了。"));
}

TEST_F(RoleCreationTest, TheStoryGoesOnToTheLoadingWhenTheDemoFightIsRefused) {
    hearStory(StoryPart::demoFight, "你的本事。");
    EXPECT_EQ(sentHex(), "27C8 01");
    receiveHex(10185, "02");
    ASSERT_TRUE(comesToShow("这就开始了。"));
    screenshot("story-4");
    tapButton("onCloseClicked");
    runSeconds(1);
    EXPECT_THAT(sentIds(), Contains(10101));
}

}  // namespace
