// What the journeys cannot reach: windows without an opener, and states that the sample players are not in.
#include "Game/growth/view/compose/ComposeLists.h"
#include "Game/growth/view/compose/Vey_LayerComposeAllMain.h"
#include "Game/growth/view/compose/Vey_RandomComposePlatform.h"
#include "Game/growth/view/enchant/Vey_LayerEnchantSelect.h"
#include "Game/items/data/Vey_ComposeMgr.h"
#include "Game/monsters/data/Zan_GerManager.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "sandbox/monsters/Monsters.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// Runs windows against the sandbox. Opening and tapping settle before they return, so the next
// step finds the screen that the last one led to. A test that has to get its own answer in ahead
// of the sandbox calls tapButton directly and skips that settling.
class ComposeWindowsTest : public SandboxTest {
protected:
    void open(const Ref<Zan_LayerWindow>& window) {
        // A fatal assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(window));
        settle();
    }
    void tapAll(std::initializer_list<std::string> buttons) {
        for (const std::string& button : buttons) {
            tapButton(button);
            settle();
        }
    }
    void openHub() {
        open(Vey_FunctionManager::getInstance()->getFunctionMainWndByType(FunctionType::compose));
    }
};

TEST_F(ComposeWindowsTest, ThreeLastFormsComposeUnlessOneLeavesWhileThePlayerIsAsked) {
    // Gives four monsters with consecutive uids and returns the first uid, which is why the
    // materials can be written as first + n below.
    const uint64_t first = sandbox::giveMonster(startAs(Profile::veteran), 5010, 20, 1, 4);
    openHub();
    tapAll({"on72Compose", "自动放入精灵", "合成"});
    // The monster leaves while the question is open, so the materials must be checked again on 继续
    // and not just when 合成 is tapped.
    Zan_GerManager::getInstance()->setGerInHomeLand(first, true);
    tapAll({"继续"});
    EXPECT_EQ(toastText(), "合成材料不足，请放入足够的合成材料");
    EXPECT_THAT(sentIds(), Not(testing::Contains(CombineDo::id)));

    tapAll({"onSelectItemClicked", "选择"});
    EXPECT_THAT(shownText(), HasSubstr("精灵+20"));
    screenshot("compose-three");
    tapAll({"合成", "继续"});
    // first + 3 leads the list because the newly selected monster fills the place of the one that
    // left; the other two keep their order.
    EXPECT_THAT(sent<CombineDo>(), testing::FieldsAre(ComposeMode::randomOfThree, 1, ComposeKind::monster,
                                                      testing::ElementsAre(first + 3, first + 1, first + 2)));
    runSeconds(1.5f);
    tapAll({"确定", "自动放入装备"});
    EXPECT_THAT(shownText(), HasSubstr("装备+20"));
}

TEST_F(ComposeWindowsTest, TheProductsShowAfterAResultOfSuccess) {
    startAs(Profile::veteran);
    openHub();
    tapAll({"自动放入精灵"});
    // No settling here: the success below must arrive while the compose still waits. The products
    // come from the sandbox in the settle after it.
    tapButton("合成");
    receive(CombineFail{0});
    EXPECT_EQ(toastText(), "合成成功");
    settle();
    runSeconds(1.5f);
    EXPECT_THAT(shownText(), HasSubstr("等级:1"));
}

TEST_F(ComposeWindowsTest, ABatchEndsAtAHundredComposes) {
    startAs(Profile::veteran);
    // 600 monsters would be enough for 120 composes of five, so the limit of 100 decides and not
    // the stock.
    for (uint64_t uid = 9000; uid < 9600; ++uid) receive(GerNew{{.gerID = uid, .typeID = 2010, .level = 1}});
    open(make<Vey_LayerComposeAllMain>());
    tapAll({"OnUnionClick"});
    EXPECT_EQ(sent<CombineDo>().materials.size(), 500u);
    tapAll({"onDes10Click", "onDes1Click", "OnUnionClick"});
    // One step of ten and one of one leave 100 - 10 - 1 = 89 composes, and 89 * 5 = 445 materials.
    EXPECT_EQ(sent<CombineDo>().materials.size(), 445u);
}

TEST_F(ComposeWindowsTest, AFormulaShowsWhatIsMissingAndMarksACrit) {
    sandbox::Player& player = startAs(Profile::veteran);
    open(Vey_LayerComposePlatform::create(14003));
    tapAll({"合成", "继续"});
    runSeconds(1.5f);
    // One product is no crit. This first compose also uses up materials, so the next attempt is
    // refused.
    EXPECT_THAT(shownText(), Not(HasSubstr("暴击")));
    tapAll({"确定", "合成"});
    EXPECT_EQ(toastText(), "合成材料不足，请放入足够的合成材料");
    screenshot("compose-missing");

    // Restores what the formula lacks: one 5010 and two 5030. The reset then lets the table take
    // them up.
    sandbox::giveMonster(player, 5010);
    sandbox::giveMonster(player, 5030, 0, 1, 2);
    settle();
    tapAll({"onResetClicked", "合成"});
    // Two products, in place of the sandbox's one: the table takes only the first answer to its compose.
    tapButton("继续");
    receive(CombineGer{{{6020, 1, 0}, {6020, 1, 0}}});
    runSeconds(1.5f);
    EXPECT_THAT(shownText(), HasSubstr("暴击"));
}

TEST_F(ComposeWindowsTest, RefusesTablesThatThereAreNot) {
    writeTable(
        "xml/item/combine.xml",
        R"(<Composes><compose id="5" type="1" material="1"/><compose id="6" type="3" material="1,2"/></Composes>)");
    // Row 5 has a single material and row 6 has type 3; both give a null window instead of a
    // broken one.
    EXPECT_FALSE(Vey_LayerComposePlatform::create(5));
    EXPECT_FALSE(Vey_LayerComposePlatform::create(6));
    EXPECT_FALSE(Vey_RandomComposePlatformEx::create(ComposeKind::unknown));
    // No row has id 7, yet with the kind passed in a table is still created.
    EXPECT_TRUE(Vey_LayerComposePlatform::create(7, ComposeKind::monster));
}

TEST_F(ComposeWindowsTest, APlayerWithoutMonstersIsToldSo) {
    startAs(Profile::veteran);
    // The ids are gathered first and deleted by one message, so the array is not changed while it
    // is walked.
    GerDel everyMonster;
    for (const GerData* monster : Zan_GerManager::getInstance()->getGerDataArray())
        everyMonster.gerIDs.push_back(monster->gerID);
    receive(everyMonster);
    open(make<Vey_LayerEnchantSelect>(0, 0));
    tapAll({"OnOKClick"});
    EXPECT_EQ(toastText(), "还没有选择装备");

    // An empty answer leaves no mega to choose, so the mega buttons below are tapped with nothing
    // selected and must neither fail nor leave a wait behind.
    receive(CombineMegaInfoReply{});
    openHub();
    tapAll({"on72Compose", "onSelectItemClicked"});
    EXPECT_THAT(toastText(), HasSubstr("最终形态"));
    tapAll({"onMegaCompose", "onMegaClick", "onTargetDetailClick", "onMegaPutClick"});
    EXPECT_EQ(toastText(), "没有符合条件的精灵");
    EXPECT_FALSE(isWaiting());
}

TEST_F(ComposeWindowsTest, TheListsWithoutAnOpenerWork) {
    startAs(Profile::veteran);
    const auto table = Vey_RandomComposePlatform::create(ComposeKind::monster);
    open(table);
    // The list opens on top of a table made for monsters. Switching it to equipment and choosing
    // must turn the table's slots to equipment too.
    table->pushLayer(make<Vey_LayerChooseMaterial>(ComposeKind::monster), Push::onTop);
    tapAll({"onEquipClicked"});
    screenshot("compose-choose");
    tapAll({"选择"});
    EXPECT_THAT(shownText(), HasSubstr("装备+?"));

    open(make<Vey_LayerComposeRule>(Vey_LayerComposeRule::Of::randomCompose));
    // The list has no window of its own here, so it is added straight to the running scene, at 200
    // to lie above the rule window.
    const auto* formulas =
        MainSceneLayer::running()->addChild(make<Vey_LayerFormulaList>(Size{640, 370}), 200);
    settle();
    screenshot("compose-formulas");
    // Searches the list alone, since the name could also stand elsewhere on the screen.
    EXPECT_THAT(textIn(formulas), HasSubstr(Zan_GerManager::getInstance()->getGerRealNameWithType(6020)));
    tapAll({"onClosedClicked"});
    EXPECT_THAT(shownText(), Not(HasSubstr("随机合成")));
}

}  // namespace
