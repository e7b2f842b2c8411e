/*
 * Types into edit boxes and text fields through the test keyboard and checks the text kept, the
 * text shown and the order of events. The keyboard's open and close requests and the box's
 * callbacks are noted in one list, so a single comparison covers their order across both sources.
 * Typed text goes to the control being edited, so a test taps it or calls beginEditing() first.
 */
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextInputTest : public EngineTest {
protected:
    TextInputTest() {
        keyboard().setHook([this](const KeyboardRequest& request) { note(request.open ? "open" : "close"); });
    }
    // The hook captures this fixture, so it has to go before the fixture does.
    ~TextInputTest() override { keyboard().setHook({}); }

    EditBox* showBox(Point at = {320, 480}) {
        EditBox* box = show(make<EditBox>());
        box->setContentSize({200, 50});
        box->setPosition(at);
        box->setOnBegan([this] { note("began"); });
        box->setOnChanged([this] { note("changed"); });
        box->setOnEnded([this] { note("ended"); });
        box->setOnReturn([this] { note("return"); });
        return box;
    }
    void note(std::string event) { events_.push_back(std::move(event)); }

    std::vector<std::string> events_;
};

TEST_F(TextInputTest, EditingRunsFromATapToTheReturnKey) {
    EditBox* box = showBox();
    // Nothing has focus yet, so this adds no "changed" ahead of "open".
    keyboard().insertText("lost");
    tap(box);
    // A composition shows in the label but is not yet text, and brings no "changed".
    keyboard().setComposition("ni");
    EXPECT_THAT(box->getLabel()->getText(), testing::StartsWith("ni"));
    EXPECT_EQ(box->getText(), "");
    keyboard().insertText("你好");
    // Takes off a whole character, three bytes here, and makes the second "changed".
    keyboard().deleteBackward();
    keyboard().pressReturn();
    EXPECT_EQ(box->getLabel()->getText(), "你");
    EXPECT_THAT(events_, ElementsAre("open", "began", "changed", "changed", "close", "ended", "return"));
}

TEST_F(TextInputTest, TypedTextIsCleanedAndCut) {
    // A maxLength of 0 sets no limit, and 3 counts characters, not bytes. A tab is dropped, a
    // broken byte becomes U+FFFD and a line break ends the text. Number mode also drops the sign
    // and the point, so "-1a2.5" leaves "125".
    const struct {
        InputMode mode;
        int maxLength;
        const char* typed;
        const char* kept;
    } cases[] = {
        {InputMode::any, 3, "一二三四", "一二三"}, {InputMode::any, 0, "a\tb\xff", "ab\uFFFD"},
        {InputMode::any, 0, "one\ntwo", "one"},    {InputMode::number, 0, "-1a2.5", "125"},
        {InputMode::decimal, 0, "-1a2.5", "12.5"},
    };
    for (const auto& each : cases) {
        EditBox* box = showBox();
        box->setInputMode(each.mode);
        box->setMaxLength(each.maxLength);
        box->beginEditing();
        keyboard().insertText(each.typed);
        EXPECT_EQ(box->getText(), each.kept);
    }
}

TEST_F(TextInputTest, ShowsThePlaceholderAndMasksAPassword) {
    EditBox* box = showBox();
    box->setPlaceholder("密码");
    box->setPassword(true);
    EXPECT_EQ(box->getLabel()->getText(), "密码");
    // Four bytes but two characters, so two bullets.
    box->setText("a密");
    EXPECT_EQ(box->getLabel()->getText(), "••");
}

TEST_F(TextInputTest, EditingEndsBeforeAButtonElsewhereActs) {
    EditBox* box = showBox();
    Button* commit = show(make<Button>());
    commit->setContentSize({100, 100});
    commit->setPosition({100, 100});
    commit->setTouchPriority(-128);
    commit->setOnTap([this](Node*) { note("commit"); });
    tap(box);
    tap(box);
    tap(commit);
    EXPECT_THAT(events_, ElementsAre("open", "began", "close", "ended", "commit"));
}

TEST_F(TextInputTest, ARemovedOrDisabledBoxHasNoKeyboard) {
    EditBox* box = showBox();
    box->setEnabled(false);
    tap(box);
    EXPECT_THAT(events_, ElementsAre());
    box->setEnabled(true);
    // Takes the place of the noting handler, so no "changed" is listed. The box leaves at the "a",
    // and the line break behind it must bring neither "ended" nor "return".
    box->setOnChanged([box] { box->removeFromParent(); });
    tap(box);
    keyboard().insertText("a\n");
    EXPECT_THAT(events_, ElementsAre("open", "began", "close"));
    EXPECT_EQ(keyboard().getFocus(), nullptr);
}

TEST_F(TextInputTest, AFilterMayRefuseAnInsertionAndSetTheTextItself) {
    TextField* field = show(make<TextField>());
    // "too long" has 8 bytes and is refused, leaving "cut"; "!" passes and is appended.
    field->setInsertFilter([field](std::string_view inserted) {
        if (inserted.size() <= 2) return true;
        field->setText("cut");
        return false;
    });
    field->beginEditing();
    keyboard().insertText("too long");
    keyboard().insertText("!");
    EXPECT_EQ(field->getText(), "cut!");
}

}  // namespace
}  // namespace engine
