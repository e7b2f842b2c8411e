#include "Common/net/Messaging.h"
#include "Common/net/SocketClient.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_MessageList.h"
#include "Game/ui/data/Zan_TutorialManager.h"
#include "Game/ui/view/EditBoxes.h"
#include "Game/ui/view/MessageBoxes.h"
#include "engine/controls/Button.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Keyboard.h"
#include "tests/support/engine/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The shown nodes of a kind, in drawing order.
template <class T>
std::vector<T*> shown(Node* root) {
    std::vector<T*> found;
    if (!root || !root->isVisible()) return found;
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    for (const Ref<Node>& child : root->getChildren())
        std::ranges::copy(shown<T>(child), back_inserter(found));
    return found;
}

std::vector<std::string> texts(Node* root) {
    std::vector<std::string> found;
    for (const Label* label : shown<Label>(root)) found.push_back(label->getText());
    return found;
}

/// A screen that counts the touches that reach it.
struct Screen : Zan_LayerWindow, Zan_MsgListDelegate {
    explicit Screen(std::string_view file) {
        loadLayout(file);
        setTouchEnabled(true);
    }
    void onTouchEnded(const Touch&) override { ++touches; }
    void onListRemoved() override { ++listsRemoved; }

    int touches = 0;
    int listsRemoved = 0;
};

class MessageTest : public engine::EngineTest {
protected:
    MessageTest() {
        writeFile("screen.ccbi",
                  R"(<screen title="背包"><listrow each="1..4"><portrait/></listrow></screen>)");
        screen_ = show(make<Screen>("screen.ccbi"));
    }

    Node* box() { return scene()->getChildByTag(Tag::messageBox); }
    Node* toast() { return scene()->getChildByTag(Tag::toast); }

    bool isBlocked() {
        const int before = screen_->touches;
        tap({5, 5});
        return screen_->touches == before;
    }

    void tapButton(std::string_view title) {
        for (const Button* button : shown<Button>(scene())) {
            if (button->getTitle() == title) return tap(button);
        }
        ADD_FAILURE() << "no button " << title;
    }

    void shoot(std::string_view name) {
        runSeconds(0.6f);
        screenshot(name);
    }

    Screen* screen_;
};

TEST_F(MessageTest, AToastReplacesTheBoxAndTheLastToastAndGoesByItself) {
    Zan_Message::showMessage("训练师，您的背包已经装满了，请先整理背包或出售一些物品，再来领取奖励。");
    shoot("toast-long");
    Zan_Message::showWait();
    EXPECT_TRUE(toast());
    Zan_Message::showMessage("使用成功");
    Zan_Message::removeALLMessage();
    shoot("toast");
    EXPECT_THAT(texts(toast()), ElementsAre("使用成功"));
    EXPECT_FALSE(isBlocked());
    runSeconds(2);
    EXPECT_EQ(scene()->getChildren().size(), 1u);
}

TEST_F(MessageTest, WithoutASceneNothingIsShown) {
    engine::director().reset();
    Zan_Message::showMessage("a");
    Zan_Message::showWait();
    Zan_Message::showConfirm({});
    Zan_MessageList::showTimedMessageDetail({{"a"}});
    // Nothing waits to be shown on the next scene either.
    engine::director().runScene(make<Scene>());
    runSeconds(0.5f);
    EXPECT_THAT(scene()->getChildren(), IsEmpty());
    EXPECT_FALSE(box() || toast());
}

TEST_F(MessageTest, AConfirmBoxRunsTheChosenCallbackAndBlocksAllElse) {
    std::string chosen;
    const Confirm confirm{.title = "消耗提示",
                          .text = "您当前使用的宠物较为稀有，您确定要将它当作为进化材料来使用吗?",
                          .ok = "继续",
                          .cancel = "取消",
                          .onOk = [&] { chosen += "ok "; },
                          .onCancel = [&] { chosen += "cancel "; }};
    for (const char* caption : {"继续", "取消"}) {
        Zan_Message::showConfirm(confirm);
        shoot("confirm-two-buttons");
        EXPECT_TRUE(isBlocked());
        tapButton(caption);
        EXPECT_FALSE(box());
    }
    EXPECT_EQ(chosen, "ok cancel ");
}

TEST_F(MessageTest, ACallbackMayShowTheNextBoxOrKeepItsOwn) {
    Zan_Message::showConfirm({.onOk = [] { Zan_Message::showConfirm({.text = "充值成功!", .ok = "好的"}); }});
    tapButton("确定");
    shoot("confirm-one-button");
    EXPECT_THAT(texts(box()), ElementsAre("充值成功!", "好的"));

    Zan_MessageBox2* stubborn = show(Zan_Message::createMessageBox({.onOk = [&] { stubborn->keepOpen(); }}));
    tapButton("确定");
    EXPECT_EQ(box(), stubborn);
}

/// A paper that a push lays on an overlay of the screen, with a menu at the boxes' priority.
struct Paper : Zan_LayerWindow {
    Paper() { loadLayout("paper.ccbi"); }
    void bind(LayoutBinder& layout) override {
        layout.button("onGoToPaper", [this] { ++opened; });
    }
    int opened = 0;
};

/// The connection drops with a box up, and a push still in the queue lays a paper beneath it: the box that
/// the player sees on top takes every tap, its button as much as the rest of the screen.
TEST_F(MessageTest, WhatComesBeneathAnOpenBoxLaterGetsNoTouch) {
    writeFile("paper.ccbi", R"(<node size="100%">
                                 <menu size="100%" priority="-128"><item tap="onGoToPaper" size="100%"/></menu>
                               </node>)");
    int answered = 0;
    Zan_Message::showConfirm({.text = "服务器断开,请重新连接", .onOk = [&] { ++answered; }});
    Paper* paper = scene()->addChild(make<Paper>(), ZOrder::mainOverlay);
    tap({5, 5});
    tapButton("确定");
    EXPECT_EQ(std::pair(answered, paper->opened), std::pair(1, 0));
    tap({5, 5});
    EXPECT_EQ(paper->opened, 1);
}

/// A lost connection's box, even shown twice, holds the guide back until it is answered; other boxes do not.
TEST_F(MessageTest, ABoxFromOutsideTheGuideHoldsItBackUntilNoSuchBoxIsLeft) {
    const Zan_TutorialManager& guide = *Zan_TutorialManager::getInstance();
    Zan_Message::showConfirm({.text = "服务器断开,请重新连接", .holdsGuideBack = true});
    Zan_Message::showConfirm({.text = "服务器断开,请重新连接", .holdsGuideBack = true});
    runSeconds(0.1f);
    EXPECT_TRUE(guide.isHeldBack());
    tapButton("确定");
    EXPECT_FALSE(guide.isHeldBack());
    Zan_Message::showConfirm({.text = "充值成功!"});
    EXPECT_FALSE(guide.isHeldBack());
}

TEST_F(MessageTest, ALongTextShrinksAndAPointPlacesTheBox) {
    std::string text;
    for (int i = 0; i < 9; ++i) text += "首充可得双倍钻石和一只五星精灵，";
    Zan_Message::showConfirm({.title = "首充大礼包", .text = text, .cancel = "取消", .at = Point{100, 300}});
    shoot("confirm-long");
    EXPECT_EQ(box()->getPosition(), (Point{0, -180}));
    EXPECT_LT(shown<Label>(box()).front()->getFontSize(), 26);
}

TEST_F(MessageTest, AWaitBoxBlocksUntilItHasTimedOutAndFaded) {
    Zan_Message::showWait(1, [] { Zan_Message::showMessage("超时"); });
    shoot("wait");
    runSeconds(0.45f);
    EXPECT_TRUE(isBlocked());
    EXPECT_FALSE(toast());
    runSeconds(0.2f);
    EXPECT_FALSE(isBlocked());
    EXPECT_TRUE(toast());
}

TEST_F(MessageTest, AnUnseenShieldStillTimesOutAfterItsSceneWasCovered) {
    Zan_Message::blockTouches(1);
    EXPECT_THAT(box()->getChildren(), IsEmpty());
    engine::director().pushScene(make<Scene>());
    runSeconds(2);
    engine::director().popScene();
    runFrames();
    EXPECT_TRUE(isBlocked());
    runSeconds(1);
    EXPECT_FALSE(isBlocked());
}

/// The handlers of three answers, each of which takes the boxes away as most do; the first also says so in a
/// toast, the last in a box.
struct BoxTakingAnswers : MessageListener {
    static constexpr MessageId friendAdded = 11709, fought = 10812, refused = 10621, collected = 11745;
    BoxTakingAnswers() {
        onArrival({friendAdded, collected}, [] {
            Zan_Message::removeALLMessage();
            Zan_Message::showMessage("成功发送邀请.");
        });
        onArrival({fought}, [] { Zan_Message::removeALLMessage(); });
        onArrival({refused}, [] {
            Zan_Message::removeALLMessage();
            Zan_Message::showConfirm({.title = "强化失败", .text = "金币不足"});
        });
    }
    ~BoxTakingAnswers() { SocketClient::destroyInstance(); }
};

void answer(MessageId id) {
    SocketClient::deliver({.id = id});
}

// An answer that comes after its own wait has lapsed leaves the box of the request that the player made
// since; that request's answer takes it, as does whatever the player does outside any answer.
TEST_F(MessageTest, ALateAnswerLeavesTheWaitBoxOfTheRequestMadeSince) {
    const BoxTakingAnswers answers;
    send(EmptyMessage<BoxTakingAnswers::friendAdded - 1>{});
    runSeconds(16);
    Zan_Message::showWait();
    send(EmptyMessage<BoxTakingAnswers::fought - 1>{});
    answer(BoxTakingAnswers::friendAdded);
    EXPECT_TRUE(box());
    EXPECT_TRUE(toast());
    EXPECT_TRUE(isBlocked());
    answer(BoxTakingAnswers::fought);
    EXPECT_FALSE(box());

    // The same request asked again under a box is that box's own.
    Zan_Message::showWait();
    send(EmptyMessage<BoxTakingAnswers::friendAdded - 1>{});
    answer(BoxTakingAnswers::friendAdded);
    EXPECT_FALSE(box());

    Zan_Message::showWait();
    Zan_Message::removeALLMessage();
    EXPECT_FALSE(box());
}

// A request may name the replies that answer it, of other ids than its own plus one: a late one of them is an
// answer too, and leaves the box of the request made since.
TEST_F(MessageTest, ARequestsNamedAnswersAreKnownWhenTheyComeLate) {
    const BoxTakingAnswers answers;
    send(AnsweredBy<EmptyMessage<11747>, BoxTakingAnswers::collected>{});
    runSeconds(16);
    Zan_Message::showWait();
    send(EmptyMessage<BoxTakingAnswers::fought - 1>{});
    answer(BoxTakingAnswers::collected);
    EXPECT_TRUE(box());
    EXPECT_TRUE(isBlocked());
    answer(BoxTakingAnswers::fought);
    EXPECT_FALSE(box());
}

// A reply's box is not taken by the replies that come after it, whatever they answer: the player closes it.
// The next box takes its place, as any box takes the place of the one shown, and so do the player's doings.
TEST_F(MessageTest, AReplysBoxStaysUntilThePlayerClosesIt) {
    const BoxTakingAnswers answers;
    answer(BoxTakingAnswers::refused);
    answer(BoxTakingAnswers::fought);
    send(EmptyMessage<BoxTakingAnswers::fought - 1>{});
    answer(BoxTakingAnswers::fought);
    EXPECT_THAT(texts(scene()), testing::Contains("金币不足"));
    tapButton("确定");
    EXPECT_FALSE(box());

    answer(BoxTakingAnswers::refused);
    Zan_Message::removeALLMessage();
    EXPECT_FALSE(box());
}

// What an animation's end takes away is its own box: a box that came meanwhile in its place stays, and one
// that still stands goes.
TEST_F(MessageTest, TheBoxHandedBackIsTheOnlyOneItsOwnerTakesAway) {
    const Weak<Node> wait = Zan_Message::showWait();
    Zan_Message::showConfirm({.text = "金币不足"});
    Zan_Message::remove(wait);
    EXPECT_THAT(texts(scene()), testing::Contains("金币不足"));
    tapButton("确定");

    const Weak<Node> shield = Zan_Message::blockTouches(5);
    Zan_Message::remove(wait);
    EXPECT_TRUE(isBlocked());
    Zan_Message::remove(shield);
    EXPECT_FALSE(box());
    EXPECT_FALSE(isBlocked());
}

// A late answer's box stands above the wait box of the request made since: once it is closed, the screen is
// still shielded until that request's answer.
TEST_F(MessageTest, ALateAnswersBoxStandsAboveTheWaitBoxOfTheRequestMadeSince) {
    const BoxTakingAnswers answers;
    send(EmptyMessage<BoxTakingAnswers::refused - 1>{});
    runSeconds(16);
    Zan_Message::showWait();
    send(EmptyMessage<BoxTakingAnswers::fought - 1>{});
    answer(BoxTakingAnswers::refused);
    shoot("late-box-over-wait");
    EXPECT_THAT(texts(scene()), testing::Contains("金币不足"));
    tapButton("确定");
    EXPECT_THAT(texts(scene()), testing::Not(testing::Contains("金币不足")));
    EXPECT_TRUE(isBlocked());
    answer(BoxTakingAnswers::fought);
    EXPECT_FALSE(box());
    EXPECT_FALSE(isBlocked());
}

TEST_F(MessageTest, ThePromptHandsOverAtMost24CharactersWithoutPinyinSpaces) {
    std::string typed;
    Zan_Message::showEditBox("输入邀请码", "点击输入", "确定",
                             [&](const std::string& text) { typed = text; });
    shoot("edit-box");
    EXPECT_TRUE(isBlocked());
    tap(shown<EditBox>(scene()).at(0));
    engine::keyboard().insertText("a\u2006b" + std::string(30, 'c'));
    tapButton("确定");
    EXPECT_EQ(typed, "ab" + std::string(21, 'c'));
    EXPECT_FALSE(isBlocked());
}

TEST_F(MessageTest, GainsArriveInTurnAndTheParentHearsWhenTheLastHasLeft) {
    Zan_MessageList::showTimedMessageDetail({{"replaced"}}, screen_);
    Zan_MessageList::showTimedMessageDetail(
        {{"获得金币*12000", "", gainColor}, {"获得岩角羊", "*1", gainColor}, {"获得体力药水*3"}}, screen_);
    Node* list = screen_->getChildByTag(Tag::messageBox);
    runSeconds(0.3f);
    EXPECT_THAT(texts(list), ElementsAre("获得金币*12000", "获得岩角羊*1"));
    shoot("gains");
    runSeconds(1.5f);
    EXPECT_THAT(texts(list), ElementsAre("获得岩角羊*1", "获得体力药水*3"));
    runSeconds(0.25f);
    EXPECT_EQ(screen_->listsRemoved, 0);
    runSeconds(0.1f);
    EXPECT_EQ(screen_->listsRemoved, 1);
    EXPECT_FALSE(screen_->getChildByTag(Tag::messageBox));
}

TEST_F(MessageTest, GainsStayOnTheScreenWhereverTheirParentLiesAndHoweverManyTheyAre) {
    for (const Size size : {Size{640, 960}, Size{720, 1280}, Size{768, 1024}}) {
        setScreen(size);
        // A holder high up the screen, as a window's panel may be.
        Node* holder = show(make<Node>());
        holder->setPosition({40, size.height * 0.6f});
        for (const int count : {3, 14}) {
            Zan_MessageList::showMessageDetail(Zan_MessageDetails(count, {"获得金币*12000"}), holder);
            Node* list = holder->getChildren().back();
            runSeconds(static_cast<float>(count) * 0.2f + 0.3f);
            ASSERT_EQ(std::ssize(list->getChildren()), count);
            for (const Ref<Node>& row : list->getChildren()) {
                const Rect bounds = row->getWorldBounds();
                EXPECT_GE(bounds.left(), 0) << size.height << " " << count;
                EXPECT_LE(bounds.right(), size.width) << size.height << " " << count;
                EXPECT_GE(bounds.bottom(), 0) << size.height << " " << count;
                EXPECT_LE(bounds.top(), size.height) << size.height << " " << count;
            }
            // A list that fits keeps its place: the first row just above the middle of the screen.
            if (count == 3)
                EXPECT_FLOAT_EQ(list->getChildren().front()->getWorldBounds().bottom(), size.height * 0.55f)
                    << size.height;
            runSeconds(10);
        }
        holder->removeFromParent();
    }
}

/// The toast's strip: the widest part beside its text.
Rect toastStrip(Node* toast) {
    Rect strip;
    for (const Ref<Node>& part : shown<Label>(toast).at(0)->getParent()->getChildren()) {
        const Rect bounds = part->getWorldBounds();
        if (bounds.size.width > strip.size.width) strip = bounds;
    }
    return strip;
}

TEST_F(MessageTest, AToastShownWithGainsStandsClearOfThemInEitherOrder) {
    for (const Size size : {Size{640, 960}, Size{720, 1280}, Size{768, 1024}}) {
        setScreen(size);
        for (const bool toastFirst : {true, false}) {
            for (const int count : {1, 3, 6}) {
                const Zan_MessageDetails gains(count, {"获得钻石*100", "", gainColor});
                if (toastFirst) Zan_Message::showMessage("购买成功");
                // A window's panel holds the list, as the pages that show a purchase's gains do.
                Zan_MessageList::showMessageDetail(gains, screen_);
                if (!toastFirst) Zan_Message::showMessage("购买成功");
                Node* list = screen_->getChildren().back();
                runSeconds(static_cast<float>(count) * 0.2f + 0.3f);
                if (toastFirst && count == 3) screenshot(fmt::format("toast-and-gains-{}", size.height));
                const Rect strip = toastStrip(toast());
                const auto where = fmt::format("{}x{} toast {} rows {}", size.width, size.height,
                                               toastFirst ? "first" : "last", count);
                EXPECT_GE(strip.bottom(), 0) << where;
                EXPECT_LE(strip.top(), size.height) << where;
                for (const Ref<Node>& row : list->getChildren())
                    EXPECT_FALSE(row->getWorldBounds().overlaps(strip)) << where;
                // Without a list, a toast stands where it always has.
                runSeconds(10);
                Zan_Message::showMessage("使用成功");
                runSeconds(0.5f);
                const Rect alone = toastStrip(toast());
                EXPECT_FLOAT_EQ(alone.center().y, size.height / 2 + 90) << where;
                runSeconds(3);
            }
        }
    }
}

TEST_F(MessageTest, AnEmptyListDoesNotStay) {
    Zan_MessageList::showMessageDetail({}, screen_);
    Zan_MessageList::showTimedMessageDetail({}, screen_);
    runFrames();
    EXPECT_EQ(screen_->listsRemoved, 1);
    EXPECT_EQ(screen_->getChildren().size(), 1u);
}

}  // namespace

namespace {

TEST_F(MessageTest, AByteLimitKeepsWholeCharactersAndSaysSo) {
    const auto field = make<engine::TextField>();
    scene()->addChild(field);
    limitBytes(*field, 8, "太长了");
    field->beginEditing();
    const struct {
        std::string typed;
        std::string kept;
        bool told;
    } steps[] = {
        {"ab", "ab", false},
        {"云雀", "ab云雀", false},  // Exactly 8 bytes.
        {"x", "ab云雀", true},
        {"\n", "ab云雀", false},
    };
    for (const auto& [typed, kept, told] : steps) {
        if (toast()) toast()->removeFromParent();
        engine::keyboard().insertText(typed);
        EXPECT_EQ(field->getText(), kept) << typed;
        EXPECT_EQ(toast() != nullptr, told) << typed;
    }
    field->setText("a");
    field->beginEditing();
    engine::keyboard().insertText("小溪云");
    EXPECT_EQ(field->getText(), "a小溪");
    EXPECT_THAT(texts(toast()), ElementsAre("太长了"));
}

}  // namespace
