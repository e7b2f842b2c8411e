/*
 * Plays short scripts through larkvane without a window and judges each run by its exit code, its
 * output and the files that it leaves. The fixture first writes three small layouts into the
 * writable folder, which every run gets as its data folder, so scripts can open them by name. Each
 * call of play is a whole run of the program from start to end. The tests cover how a step finds
 * its target, which failures are reported and in what words, and what the settings file and the
 * wire log hold afterwards.
 */
#include "engine/platform/Files.h"
#include "tests/desktop/Shell.h"
#include "tests/support/engine/EngineTest.h"

namespace desktop {
namespace {

using testing::HasSubstr;
using testing::Not;

class JourneyTest : public engine::EngineTest {
protected:
    JourneyTest() {
        // The same caption stands on a label, a disabled button and an enabled one, so a script
        // has to say which it means. The last three elements are unseen in three ways: invisible,
        // off the screen and clipped by their parent.
        writeFile("ccbfiles/shop.ccbi", R"(
            <column size="100%" gap="20">
              <label text="购买"/>
              <row gap="20">
                <button text="购买" tap="onBuy" enabled="false"/>
                <button text="购买" tap="onBuy"/>
              </row>
              <editbox name="m_pField"/>
              <label text="隐藏" visible="false"/>
              <button text="界外" pos="-500,0"/>
              <node size="40" clip="true"><label text="剪掉" pos="200,0"/></node>
            </column>)");
        // The three rows share the caption and the tap name of their buttons, so only the fruit
        // beside a button tells them apart.
        writeFile("ccbfiles/rows.ccbi", R"(
            <column size="100%" gap="20">
              <row gap="20"><label text="苹果"/><button text="选择" tap="onPick" enabled="false"/></row>
              <row gap="20"><label text="梨"/><button text="选择" tap="onPick"/></row>
              <row gap="20"><label text="桔"/>
                <node size="40" clip="true"><button text="选择" tap="onPick" pos="200,0"/></node></row>
            </column>)");
        // What comes before the shield lies under it and cannot be tapped; the button after it
        // can.
        writeFile("ccbfiles/popup.ccbi", R"(
            <stack size="100%">
              <row dock="top"><button text="{确定|返回}"/><label text="标题"/></row>
              <shield/>
              <button text="确定"/>
            </stack>)");
    }

    // Options are added after the script, parted by spaces, so a path in them must not contain
    // any. The script file is written anew by each call.
    Outcome play(std::string_view script, std::string_view options = "") {
        return larkvane(fmt::format("--headless --data-dir {} --script {} {}", folder,
                                    writeFile("a.journey", script), options));
    }

    // Set before the constructor's body runs. It ends in a separator, so the tests append file
    // names to it directly.
    const std::string folder = engine::files().getWritableFolder();
};

TEST_F(JourneyTest, AFailureGivesItsLineAndTheVisibleTexts) {
    const Outcome outcome = play("# A comment\nstart new\n\nlayout shop.ccbi\nexpect text \"售罄\"\n",
                                 "--shots " + folder + "shots");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.output, HasSubstr("a.journey:5: expect text \"售罄\""));
    EXPECT_THAT(outcome.output, HasSubstr("visible texts:\n    购买\n"));
    for (const char* unseen : {"隐藏", "界外", "剪掉"}) EXPECT_THAT(outcome.output, Not(HasSubstr(unseen)));
    EXPECT_TRUE(engine::files().exists("shots/failure.png"));
}

TEST_F(JourneyTest, FindsTargetsAndExcusesWhatItExpects) {
    // A # straight after a target picks one of several, after a space it starts a comment, and
    // within quotes it is plain text. The error is expected before the push that causes it;
    // without that step the same push fails the run, as a case further down shows.
    const Outcome outcome = play(R"(
        start veteran
        layout shop.ccbi
        tap "购买"#2   # the controls are counted, not the heading
        tap onBuy#2
        hold m_pField for 0.2
        type "a \"#\""
        expect text "a \"#\""
        layout rows.ccbi
        tap onPick in "梨"   # the first is disabled
        layout popup.ccbi
        tap "确定"
        expect error "10007"
        push message 10007 01 ff
    )");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

// The lost connection's box comes over a screen whose button has the same caption, higher up: the box keeps
// every touch from the screen, so its own button is the one that a player can tap.
TEST_F(JourneyTest, ACaptionIsLookedForInTheBoxOverTheScreenFirst) {
    writeFile("ccbfiles/top.ccbi", R"(<column size="100%"><button text="确定" dock="top"/></column>)");
    // The box's text going away is the proof that its own button was tapped.
    const Outcome outcome = play(R"(
        start veteran
        layout top.ccbi
        drop
        wait 1
        tap "确定"
        expect no text "服务器断开,请重新连接"
    )");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
}

TEST_F(JourneyTest, FailsOnWhatAPlayerCouldNotDoAndOnWhatGoesWrongUnseen) {
    // Each case is played after "start new" and holds the steps and a part of the complaint. Where
    // there are several steps, the last is the one meant to fail, so those before it have to pass.
    const std::pair<const char*, const char*> cases[] = {
        {"layout shop.ccbi\ntap onBuy", "it is disabled"},
        {"layout shop.ccbi\ntap onBuy#3", "not on the screen"},
        {"layout shop.ccbi\ntap \"界外\"", "not on the screen"},
        {"layout rows.ccbi\ntap onPick in \"苹果\"", "it is disabled"},
        {"layout rows.ccbi\ntap onPick in \"桃\"", "not on the screen"},
        // A row whose own button is clipped away does not lend its neighbour's.
        {"layout rows.ccbi\ntap onPick in \"桔\"", "not on the screen"},
        {"layout rows.ccbi\ntap onPick in 梨", "needs double quotes"},
        {"layout popup.ccbi\ntap \"返回\"", "Shield takes the touch"},
        {"layout popup.ccbi\ntap \"标题\"", "Shield takes the touch"},
        // The guide's covers are items of a menu that do nothing.
        {"expect text \"第一场冒险吧。\"\ntap \"点击继续\"\ntap \"卡洛斯\"",
         "in Zan_LayerTutorial takes the touch"},
        {"layout shop.ccbi\nexpect no text \"购买\"", "still on the screen"},
        {"layout missing.ccbi", "ccbfiles/missing.ccbi"},
        {"expect sent 10013 00", "no such request"},
        {"expect not sent 10013", "the request was sent"},
        {"expect window Zan_MessageBox2", "not on the screen"},
        {"push message 10007 01 ff", "undecoded"},
        {"expect error \"never\"", "no error contained: never"},
        {"jump", "no such step"},
        {"wait 1 2", "one word too many"},
        {"tap \"open", "closing quote"},
    };
    for (const auto& [steps, complaint] : cases) {
        const Outcome outcome = play(fmt::format("start new\n{}", steps));
        EXPECT_EQ(outcome.exitCode, 1) << steps;
        EXPECT_THAT(outcome.output, HasSubstr(complaint));
    }
}

// While a request waits for its reply, its wait box keeps the back key from the window behind it: the key
// closes nothing, and a step that meant to close the window says so.
TEST_F(JourneyTest, TheBackKeyFailsWhenAWaitBoxTakesItAndNothingCloses) {
    const std::string chapters = "start veteran\ntap node_absolved\ntap onEasyChapterSelect\n";
    // Kept apart from the steps that open the list, so that "silence on" can come between: the
    // list still gets its replies, and only the request made by this tap stays unanswered.
    const std::string chapter = "tap \"落日沙海\"\n";
    const std::string closed = "expect no window Vey_LayerDungeonUnit\n";
    const Outcome answered = play(chapters + chapter + "expect window Vey_LayerDungeonUnit\nback\n" + closed);
    EXPECT_EQ(answered.exitCode, 0) << answered.output;
    const Outcome held = play(chapters + "silence on\n" + chapter + "back\n");
    EXPECT_EQ(held.exitCode, 1);
    EXPECT_THAT(held.output, HasSubstr("a wait box took the back key, and nothing closed"));
}

// The settings gather changes for a while; the game's last ones are not lost when the program ends.
TEST_F(JourneyTest, WhatTheSettingsStillOweIsWrittenAsTheProgramEnds) {
    // The script ends without a wait, so the settings must be written by the ending itself.
    const Outcome outcome = play("start new\n");
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(engine::readFile(folder + "settings.xml").value_or(""),
                HasSubstr(R"(key="isGameInitOver" value="true")"));
}

TEST_F(JourneyTest, TheWireLogHasEveryFrameAtItsGameTime) {
    // A > marks a frame sent and a < one received. Requests begin with a two-byte length, replies
    // with a four-byte one that counts itself: 00000008 covers 4 + 1 + 2 + 1 bytes. The request
    // 10013 before the push gets its usual reply, and the one after it gets the 3 from the refuse
    // step.
    const Outcome outcome = play("start new\nwait 10.5\npush message 10007 02\nrefuse 10013 with 3\nwait 10",
                                 "--wire-log " + folder + "wire");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_THAT(engine::files().read("wire").value_or(""), testing::EndsWith("> 000500271d\n"
                                                                             "< 0000000b00271e66691d4a\n"
                                                                             "< 0000000800271702\n"
                                                                             "> 000500271d\n"
                                                                             "< 0000000b00271e00000003\n"));
}

TEST_F(JourneyTest, TheWireLogKeepsWhatCameBeforeARestartAndStartsAfreshEachRun) {
    const std::string_view script = "start new\npush banned\nrestart\nstart new\n";
    for (int run = 0; run < 2; ++run) {
        const Outcome outcome = play(script, "--wire-log " + folder + "wire");
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    }
    const std::string log = engine::files().read("wire").value_or("");
    const std::string banned = "< 0000000800271702\n";
    EXPECT_NE(log.find(banned), std::string::npos);
    // The first and the last find agree only if the frame is there exactly once. None would mean
    // that the restart lost it; two would mean that the second run wrote on after the first.
    EXPECT_EQ(log.find(banned), log.rfind(banned));
}

}  // namespace
}  // namespace desktop
