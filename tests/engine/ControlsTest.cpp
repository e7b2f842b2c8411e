/*
 * Sends simulated touches to buttons, menus and switches and checks which handlers run, in what
 * order, and what each control then displays. Controls made by control() append their name to
 * taps_, so its contents are the ordered record that most touch tests compare. Where controls
 * overlap at the same priority, the one shown later gets the touch first, and one that declines
 * lets it fall to those beneath.
 */
#include "engine/controls/Button.h"
#include "engine/controls/Menu.h"
#include "engine/controls/Switch.h"
#include "tests/support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Point middle{320, 480};

Ref<Node> box(Size size = {100, 60}) {
    auto node = make<Node>();
    node->setContentSize(size);
    return node;
}

class ControlsTest : public EngineTest {
protected:
    // The hook is static and outlives the test, while the one set below captures this; left in
    // place, it would call into a destroyed fixture.
    ~ControlsTest() override { Tappable::setClickSoundHook({}); }

    template <class T>
    Ref<T> control(std::string name, Point at = middle) {
        auto made = make<T>();
        made->setContentSize({100, 60});
        made->setPosition(at);
        made->setOnTap([this, name](Node*) { taps_.push_back(name); });
        return made;
    }

    std::vector<std::string> taps_;
};

TEST_F(ControlsTest, ATapMustEndOnTheControl) {
    Button* button = show(control<Button>("button"));
    touch(TouchPhase::began, middle);
    EXPECT_TRUE(button->isPressed());
    touch(TouchPhase::moved, {0, 0});
    EXPECT_FALSE(button->isPressed());
    touch(TouchPhase::ended, {0, 0});
    touch(TouchPhase::began, middle);
    touch(TouchPhase::cancelled, middle);
    EXPECT_THAT(taps_, ElementsAre());

    // The finger ends 40 to the right, still over a control 100 wide, so moving alone does not
    // cost the tap.
    drag(middle, middle + Point{40, 0});
    EXPECT_THAT(taps_, ElementsAre("button"));
}

TEST_F(ControlsTest, DisabledHiddenAndUntouchableControlsLetTouchesPassButAnItemWithoutHandlerShields) {
    show(control<Button>("beneath"));
    show(control<Button>("disabled"))->setEnabled(false);
    show(control<Button>("untouchable"))->setTouchEnabled(false);
    Menu* hidden = show(make<Menu>());
    hidden->addChild(control<MenuItem>("hidden", {}));
    hidden->setVisible(false);
    tap(middle);
    EXPECT_THAT(taps_, ElementsAre("beneath"));

    Menu* shield = show(make<Menu>());
    // With no handler, nothing is recorded, yet the count stays at 1 because the item still takes
    // the touch from the button beneath.
    shield->addChild(make<MenuItem>(box()));
    tap(middle);
    EXPECT_EQ(taps_.size(), 1u);
    shield->setSwallowsTouches(false);
    tap(middle);
    EXPECT_EQ(taps_.size(), 2u);
}

TEST_F(ControlsTest, AMenuRulesItsItemsAndALoneItemServesItself) {
    Menu* menu = show(make<Menu>());
    menu->addChild(control<MenuItem>("lower", {}));
    // The plain node between menu and item shows that a menu also finds items deeper in its tree.
    menu->addChild(make<Node>())->addChild(control<MenuItem>("upper", {}));
    tap(middle);
    show(control<MenuItem>("lone"));
    tap(middle);
    // The lone item was shown last and won the second tap; priority -1 puts the menu ahead of it,
    // until disabling the menu hands the fourth tap back.
    menu->setTouchPriority(-1);
    tap(middle);
    menu->setEnabled(false);
    tap(middle);
    EXPECT_THAT(taps_, ElementsAre("upper", "lone", "upper", "lone"));
}

TEST_F(ControlsTest, TwoFingersOnOneMenuTapOnce) {
    Menu* menu = show(make<Menu>());
    menu->addChild(control<MenuItem>("first", {}));
    menu->addChild(control<MenuItem>("second", {200, 0}));
    touch(TouchPhase::began, middle, 0);
    // The menu already follows finger 0, so finger 1 selects nothing and its release over the
    // second item runs no handler.
    touch(TouchPhase::began, middle + Point{200, 0}, 1);
    touch(TouchPhase::ended, middle + Point{200, 0}, 1);
    touch(TouchPhase::ended, middle, 0);
    EXPECT_THAT(taps_, ElementsAre("first"));
}

TEST_F(ControlsTest, AHandlerMayReplaceItselfAndRemoveItsMenuAndTheClickComesFirst) {
    Tappable::setClickSoundHook([this](const Tappable& sender) { taps_.push_back(sender.getSound()); });
    const Weak<Menu> menu = show(make<Menu>());
    MenuItem* item = menu->addChild(make<MenuItem>(box()));
    item->setSound("chime");
    // Clearing the handler from inside itself must not destroy the captures still in use: menu and
    // word are read afterwards, and 40 characters typically exceed a string's inline buffer, so a
    // freed word would be noticed.
    item->setOnTap([this, item, menu, word = std::string(40, 'x')](Node*) {
        item->setOnTap({});
        menu->removeFromParent();
        taps_.push_back(word);
    });
    tap(middle);
    EXPECT_THAT(taps_, ElementsAre("chime", std::string(40, 'x')));
    EXPECT_EQ(menu.get(), nullptr);
}

TEST_F(ControlsTest, AnItemShowsOneImageAndKeepsItsSelection) {
    const Ref<Node> normal = box(), selected = box(), disabled = box();
    MenuItem* item = show(make<MenuItem>(normal, selected, disabled));
    const auto shown = [&] {
        return std::array{normal->isShown(), selected->isShown(), disabled->isShown()};
    };
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
    item->setSelected(true);
    item->setPosition(middle);
    tap(item);
    // Selection outranks the disabled look: the selected image stays until the selection is
    // cleared, and only then does the disabled one appear.
    item->setEnabled(false);
    EXPECT_THAT(shown(), ElementsAre(false, true, false));
    item->setSelected(false);
    EXPECT_THAT(shown(), ElementsAre(false, false, true));

    // The two images swap roles, so for a moment one node fills both. All three must remain
    // children, and the still disabled item now shows the node named normal.
    item->setNormalImage(disabled);
    item->setDisabledImage(normal);
    EXPECT_EQ(item->getChildren().size(), 3u);
    EXPECT_THAT(shown(), ElementsAre(true, false, false));
}

TEST_F(ControlsTest, AButtonFallsBackOnItsNormalLookAndGreysItWhenDisabled) {
    const auto button = control<Button>("button");
    const Ref<Node> background = box({10, 10});
    button->setBackground(ButtonState::normal, background);
    button->setTitle("领取");
    button->setTitle(ButtonState::disabled, "今天的奖励已经领取");
    EXPECT_EQ(background->getBounds(), (Rect{{}, {100, 60}}));
    EXPECT_EQ(button->getTitle(), "领取");

    button->setEnabled(false);
    EXPECT_EQ(button->getTitle(), "今天的奖励已经领取");
    EXPECT_LT(button->getTitleLabel()->getBounds().size.width, 100);
    // No background was set for the disabled state, so the normal one is darkened instead and must
    // return to white on enabling.
    EXPECT_LT(background->getColor().r, 200);
    button->setTitle("领取");
    EXPECT_EQ(button->getTitle(), "领取");
    button->setEnabled(true);
    EXPECT_EQ(background->getColor(), colors::white);
}

TEST_F(ControlsTest, AnUntouchableButtonTakesForwardedTouches) {
    Button* button = show(control<Button>("button"));
    // This only keeps the button from being offered touches; a caller that passes them on directly
    // still gets a tap.
    button->setTouchEnabled(false);
    const Touch forwarded{0, middle, middle, middle};
    ASSERT_TRUE(button->onTouchBegan(forwarded));
    button->onTouchEnded(forwarded);
    EXPECT_THAT(taps_, ElementsAre("button"));
}

TEST_F(ControlsTest, ASwitchFlipsBeforeItsHandlerRuns) {
    Switch* toggle = show(control<Switch>("switch"));
    std::vector<bool> seen;
    toggle->setOnTap([&](Node*) { seen.push_back(toggle->isOn()); });
    tap(middle);
    EXPECT_TRUE(toggle->getOnLabel()->isVisible());
    tap(middle);
    // The second tap left the switch off, so this really changes it, yet seen keeps two entries:
    // setting it from code runs no handler.
    toggle->setOn(true);
    EXPECT_THAT(seen, ElementsAre(true, false));
}

}  // namespace
}  // namespace engine
