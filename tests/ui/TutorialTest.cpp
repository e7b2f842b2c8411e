/*
 * Leads the tutorial through a small step table written for each test and checks which overlays it
 * puts up, what it sends and where it goes on. start() writes the table and hands in the stored
 * part; showWindow() then offers the button that the steps point at, and tapping it completes a
 * step. In the hex that is sent, 2798 is followed by a step's id and 27AB by a part's number. The
 * sandbox tests at the end take the state from the server instead.
 */
#include "Game/player/data/Zan_RoleData.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/Zan_LayerTutorialDialog.h"
#include "tests/support/game/BareMainScene.h"
#include "tests/support/game/SandboxTest.h"

namespace {

using testing::HasSubstr, testing::Not;

Zan_TutorialManager* guide() {
    return Zan_TutorialManager::getInstance();
}

// onWanted completes the open step, while otherTaps tells whether a tap got past the overlay to a
// button the step did not ask for.
struct GuidedWindow : Zan_LayerWindow {
    GuidedWindow() { loadLayout("guided.ccbi"); }
    void bind(LayoutBinder& layout) override {
        layout.button("onWanted", completeOpenTutorialStep);
        layout.button("onOther", [this] { ++otherTaps; });
        layout.member("other", other);
    }

    Member<Node> other;
    int otherTaps = 0;
};

struct ChapterWindow : Zan_LayerWindow, TutorialChapterWindow {};

class TutorialTest : public GameTest {
protected:
    TutorialTest() {
        // One node carries all three tags, so steps with tagid 1100, 1113 or 2000 find the same
        // button.
        writeFile("guided.ccbi", R"(<screen title="冒险">
            <button tap="onWanted" style="primary" text="挑战"><node name="tutorial" tag="{1100|1113|2000}"/></button>
            <spacer size="120"/><button name="other" tap="onOther" style="secondary" text="扫荡"/></screen>)");
        host_ = scene()->addChild(make<Node>(), 1, Tag::commandBar);
    }

    // The order matters: the table is written first, then both singletons are fetched so that they
    // exist when the reply arrives. That is why the results of the getInstance() calls go unused.
    void start(const std::string& steps, uint16_t storedPart = 0) {
        writeTable("xml/tutorial/tutorial.xml", "<tutorials>" + steps + "</tutorials>");
        guide();
        Zan_RoleData::getInstance();
        receive(RoleGuideStateReply{storedPart});
    }

    GuidedWindow* showWindow() {
        GuidedWindow* window = show(make<GuidedWindow>());
        runFrames(2);
        return window;
    }

    Node* host_;
};

TEST_F(TutorialTest, ADialogAndAPointerLeadThroughAPart) {
    start(
        R"(<tutorial id="1" part="1" type="2" tagid="2000" text="欢迎来到云雀大陆，训练师！先去完成第一场冒险吧。"/>
             <tutorial id="2" part="1" tagid="1100" comp="1" gohome="1"/><tutorial id="3" part="2" tagid="1100" rolelevel="10"/>)");
    GuidedWindow* window = showWindow();
    EXPECT_TRUE(guide()->checkDialog());
    EXPECT_THAT(textIn(host_), Not(HasSubstr("冒险吧")));
    tap(window->other);
    EXPECT_THAT(textIn(host_), HasSubstr("冒险吧。")) << "the first tap shows the whole text";
    runSeconds(6);
    screenshot("tutorial-dialog");
    EXPECT_EQ(sentHex(), "");
    // The second tap closes the dialog, and only now is step 1 reported.
    tap(window->other);
    EXPECT_EQ(sentHex(), "2798 0001");

    runFrames(2);
    screenshot("tutorial-pointer");
    tap(window->other);
    EXPECT_EQ(window->otherTaps, 0);
    tapButton("挑战");
    // Step 2 has comp="1", so the number of its part is sent along with its own id.
    EXPECT_EQ(sentHex(), "2798 0002 | 27AB 0001");
    EXPECT_TRUE(guide()->getCompletePveGoHome());

    // Step 3 asks for rolelevel 10: level 9 brings no pointer, level 10 does.
    receive(RoleUpdateLevel{9});
    runFrames(2);
    EXPECT_TRUE(host_->getChildren().empty());
    receive(RoleUpdateLevel{10});
    runFrames(2);
    EXPECT_TRUE(host_->getChildByTag(1100));
    EXPECT_FALSE(guide()->getNextLayerRoleLevelUp());
}

TEST_F(TutorialTest, TheStoredPartSaysWhereToGoOn) {
    start(R"(<tutorial id="17" part="2"/><tutorial id="18" part="3" tagid="1099" cellIndex="3" funid="204"/>
             <tutorial id="19" part="3"/><tutorial id="20" part="3"/><tutorial id="21" part="4"/>)",
          2);
    // Stored part 2 counts as done, so the status is its last step, 17, and 18 comes next.
    // cellIndex counts from one in the table and from zero here, so 3 reads as 2.
    EXPECT_EQ(guide()->getStatusID(), 17);
    EXPECT_EQ(guide()->getFunID(), 204);
    EXPECT_EQ(guide()->getCellIndex(), 2);
    EXPECT_FALSE(guide()->canTriggerByTagID(1099));
    EXPECT_FALSE(guide()->canTriggerByTypeID(19));
    ASSERT_TRUE(guide()->canTriggerByTypeID(18));
    // Completing 18 also passes 19 and 20 of the same part, which leaves 21, the first step of
    // part 4.
    guide()->triggerComplete();
    EXPECT_TRUE(guide()->isPassed(20));
    EXPECT_EQ(guide()->getCurTypeID(), 21);
    EXPECT_FALSE(guide()->getSkipTutorial());

    // 9 lies beyond the table's last part, so every step counts as passed and the part ends at 4.
    receiveHex(10154, "0009");
    EXPECT_TRUE(guide()->getSkipTutorial());
    EXPECT_TRUE(guide()->isPassed(21));
    EXPECT_EQ(guide()->getPart(), 4);
}

TEST_F(TutorialTest, APauseOrAPopUpTakesTheOverlayDownUntilItIsOver) {
    start(R"(<tutorial id="1" part="1" tagid="1100"/><tutorial id="2" part="1" tagid="1113"/>)");
    showWindow();
    // The first step's overlay hangs on host_ and the second's on the scene, each tagged with its
    // step's tagid. Counting the children, rather than looking one up, shows that the end of a
    // pause puts back exactly one overlay.
    for (const auto& [holder, tag] : {std::pair<Node*, int>{host_, 1100}, {scene(), 1113}}) {
        for (const bool byPopUp : {false, true}) {
            for (const bool held : {true, false}) {
                byPopUp ? guide()->setPopUpOpen("Zan_LayerRoleLevelUp", held) : guide()->setIsPause(held);
                runFrames(2);
                EXPECT_EQ(std::ranges::count(holder->getChildren(), tag, &Node::getTag), held ? 0 : 1) << tag;
            }
        }
        tapButton("挑战");
        EXPECT_FALSE(holder->getChildByTag(tag));
    }
}

TEST_F(TutorialTest, SkippingStoresTheLastPartForGood) {
    start(
        R"(<tutorial id="1" part="1" tagid="1100"/><tutorial id="2" part="1" comp="1"/><tutorial id="3" part="2"/>)");
    showWindow();
    tapButton("onSkipClicked");
    tapButton("挑战");
    // The last part and the last step are sent once; the tap on the wanted button after the skip
    // adds nothing.
    EXPECT_EQ(sentHex(), "27AB 0002 | 2798 0003");
    EXPECT_TRUE(host_->getChildren().empty());
}

TEST_F(TutorialTest, StepsThatLeadToTheOpenChapterWindowArePassedOver) {
    start(R"(<tutorial id="1" part="1"/><tutorial id="2" part="2" tagid="1100" gataOpenSkip="2"/>
             <tutorial id="3" part="2"/><tutorial id="4" part="2"/>)",
          1);
    EXPECT_EQ(guide()->GataOpenSkip(), 0);
    scene()
        ->addChild(make<BareMainScene>(), 0, Tag::mainScene)
        ->replaceSubLayer(make<ChapterWindow>(), false);
    showWindow();
    // With the chapter window open, gataOpenSkip="2" passes over two steps, number 2 itself and
    // number 3. Without the window the same step gave 0 above.
    EXPECT_EQ(sentHex(), "2798 0002 | 2798 0003");
    EXPECT_TRUE(host_->getChildren().empty());
}

TEST_F(TutorialTest, EachStoryDialogStaysFiveSecondsAfterItsOpening) {
    int closed = 0;
    for (const int round : {0, 1}) {
        auto* dialog =
            show(make<Zan_LayerTutorialDialog>("你是谁？", Zan_LayerTutorialDialog::Speaker::right));
        dialog->setCallBack([&] { ++closed; });
        // The dialog is still open at 5.1 seconds and closed by 5.6. The second round shows that a
        // new dialog gets its full time again.
        runSeconds(5.1f);
        screenshot("story-dialog");
        EXPECT_EQ(closed, round);
        runSeconds(0.5f);
        EXPECT_EQ(closed, round + 1);
        EXPECT_EQ(shownText(), "");
    }
}

using TutorialSandboxTest = SandboxTest;

TEST_F(TutorialSandboxTest, TheServerRemembersASkip) {
    connectAs(Profile::newcomer);
    for (const bool finished : {false, true}) {
        // Dropping the manager loses what the client knew, so isPassed(1) rests on the server's
        // reply: false at first, true after the first round's skip.
        Zan_TutorialManager::destroyInstance();
        guide()->cs_role_get_guide_state();
        settle();
        EXPECT_EQ(guide()->isPassed(1), finished);
        guide()->skipTutorial();
        settle();
    }
}

TEST_F(TutorialSandboxTest, TheVeteranHasFinished) {
    connectAs(Profile::veteran);
    guide()->cs_role_get_guide_state();
    settle();
    EXPECT_TRUE(guide()->getSkipTutorial());
}

}  // namespace
