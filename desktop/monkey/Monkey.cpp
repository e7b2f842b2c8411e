/*
 * Plays the game at random: a step lets some frames pass, then types into the focused text field
 * or draws a deed from a weighted table, and returns a description of what it did. Choices come
 * from the caller's dice, so one more or one less roll anywhere shifts those that follow. Tap
 * counts also belong to the caller, and steer taps towards controls that were tapped less. A
 * separate check counts the steps during which the open windows stay the same.
 */
#include "desktop/monkey/Monkey.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/view/MainSceneLayer.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/journey/Screen.h"
#include "desktop/monkey/garble.h"
#include "engine/controls/TextField.h"

namespace desktop {
namespace {

using engine::Tappable;
using engine::TouchPhase;

/// Some two minutes of game time: longer than any wait box or battle.
constexpr int stepsUntilBlocked = 600;

// The printed deed gives just the index, so reordering these changes what earlier output refers
// to.
constexpr const char* typedTexts[] = {
    "7",
    "0",
    "-1",
    "99999999999",
    "monkey123",
    "小云",
    "🐒",
    "%s%n%d",
    "<font>&[1]",
    " ",
    "\xE5\xB0",
    "\n",
    "一段很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长很长的话\n"};

// This is the key of the habits: controls with the same window class and selector share one count,
// wherever they are on the screen.
std::string nameOf(const Tappable& control) {
    const auto* window = control.findAncestor<Zan_LayerWindow>();
    return fmt::format("{} {}", window ? classOf(*window) : "-",
                       control.getSelector().empty() ? classOf(control) : control.getSelector());
}

std::string describe(std::string_view deed, Point at) {
    return fmt::format("{} {:.0f},{:.0f}", deed, at.x, at.y);
}

}  // namespace

// Only references are kept, so all three must outlive the monkey. Habits passed on to the next
// monkey carry their counts along.
Monkey::Monkey(Journey& journey, Dice& dice, Habits& habits)
    : journey_(journey), dice_(dice), habits_(habits) {
    // A toast takes the lost-connection box away for a moment, in which a tap can still ask for something.
    journey_.log().expectError("came before the login");
}

Monkey::~Monkey() {
    // The tampering callback captures `this`, and the journey lives on after the monkey, so it has
    // to be taken back here.
    journey_.sandbox().setTampering({});
}

std::string Monkey::start() {
    if (dice_.oneIn(10)) {
        journey_.host().launch();
        return "launch";
    }
    const sandbox::Profile profile = dice_.oneIn(8) ? sandbox::Profile::newcomer : sandbox::Profile::veteran;
    journey_.host().startAs(profile);
    // The feature below is opened only after the main scene's replies have been waited for.
    journey_.waitForReplies();
    std::string deed = fmt::format("start {}", sandbox::nameOf(profile));
    if (profile == sandbox::Profile::veteran) {
        // Some features have no button that leads to them.
        const int type = dice_.pick(Vey_FunctionManager::getInstance()->functionTypes());
        Vey_FunctionManager::getInstance()->goFunction(type);
        deed += fmt::format(", open {}", type);
    }
    return deed;
}

void Monkey::makeServerHostile() {
    journey_.sandbox().setTampering([this](MessageId, std::vector<uint8_t>& fields) {
        // Garbles about one reply in three. It rolls the same dice as the deeds, so the replies
        // that arrive also affect which deeds follow.
        if (dice_.oneIn(3)) garble(fields, dice_);
    });
}

std::string Monkey::step() {
    // The shares add up to 1000, the limit of the roll below. Raise one and another must shrink,
    // or the last deeds get fewer rolls than their share; with a smaller sum some rolls would do
    // nothing.
    constexpr std::pair<int, std::string (Monkey::*)()> deedsPerThousand[] = {
        {720, &Monkey::tapControl}, {90, &Monkey::tapAnywhere}, {30, &Monkey::tapTwice},
        {10, &Monkey::hold},        {80, &Monkey::drag},        {35, &Monkey::linger},
        {2, &Monkey::leaveApp},     {20, &Monkey::refuse},      {8, &Monkey::stall},
        {4, &Monkey::push},         {1, &Monkey::drop}};

    // Often too soon for the last tap's reply, or for its window to have opened.
    constexpr int pauseFrames[] = {0, 1, 3, 8, 8, 20};
    for (int frames = dice_.pick(pauseFrames); frames > 0; --frames) journey_.runFrame();

    // Typing is not in the table: while a field has the focus, it takes half of the steps.
    if (engine::keyboard().getFocus() && dice_.oneIn(2)) return type();
    int roll = dice_.below(1000);
    for (const auto& [share, deed] : deedsPerThousand) {
        // A roll of 815 leaves 95 after the first share, 5 after the second and -25 after the
        // third, which picks `tapTwice`.
        if ((roll -= share) < 0) return (this->*deed)();
    }
    return {};
}

void Monkey::checkNotBlocked() {
    constexpr int stepsBetweenLooks = 5;
    // Looks at every fifth step only, so windows that open and close again between two looks go
    // unnoticed.
    if (++stepsInPlace_ % stepsBetweenLooks != 0) return;
    std::vector<std::string> windows = Screen().windows();
    // Toasts come and go over a dead end too.
    std::erase_if(windows, [](const std::string& name) {
        return name.ends_with("Zan_MessageBox4") || name.ends_with("Zan_MessageUnit");
    });
    // `exchange` stores the new list and hands back the old one to compare. A change restarts the
    // count, so failing takes 600 steps, or 120 looks, without one.
    if (windows != std::exchange(windows_, windows)) stepsInPlace_ = 0;
    if (stepsInPlace_ >= stepsUntilBlocked) throw Failure("nothing leads away from this screen");
}

Point Monkey::anyPoint() {
    const Size size = engine::windowSize();
    return {float(dice_.below(size.width)), float(dice_.below(size.height))};
}

std::string Monkey::tapControl() {
    std::string name;
    Point at;
    {
        // Held any longer, the screen would keep alive what the tap removes.
        const Screen screen;
        const std::vector<Tappable*> controls = screen.controls();
        // Draws up to four controls and keeps the least tapped; on a tie the earlier draw stays.
        // With counts 5, 2 and 2 the second wins.
        for (int tries = controls.empty() ? 0 : dice_.between(1, 4); tries > 0; --tries) {
            const Tappable* control = dice_.pick(controls);
            std::string candidate = nameOf(*control);
            // Looking up a count enters an unknown name with 0, so the map also holds controls
            // that were considered but not tapped.
            if (!name.empty() && habits_[candidate] >= habits_[name]) continue;
            name = std::move(candidate);
            at = screen.pointOf(control);
        }
    }
    // Without any control on the screen the step still does something.
    if (name.empty()) return tapAnywhere();
    ++habits_[name];
    journey_.finger().tap(at);
    return describe("tap", at) + " " + name;
}

std::string Monkey::tapAnywhere() {
    const Point at = anyPoint();
    journey_.finger().tap(at);
    return describe("tap", at);
}

/// With a second finger that is down all the while.
std::string Monkey::tapTwice() {
    constexpr int secondFinger = 1;
    const Point at = anyPoint();
    Finger::touch(TouchPhase::began, at, secondFinger);
    const std::string first = tapControl();
    Finger::touch(TouchPhase::ended, at, secondFinger);
    journey_.runFrame();
    return first + describe(", and", at);
}

std::string Monkey::hold() {
    const Point at = anyPoint();
    // A hold is a drag that ends where it began.
    journey_.finger().drag(at, at, 1, VirtualClock::framesPerSecond);
    return describe("hold", at);
}

std::string Monkey::drag() {
    const Point from = anyPoint();
    const Point to = anyPoint();
    journey_.finger().drag(from, to, dice_.between(2, Finger::defaultDragFrames));
    return describe("drag", from) + describe(" to", to);
}

std::string Monkey::type() {
    if (dice_.oneIn(4)) {
        engine::keyboard().deleteBackward();
        return "erase";
    }
    const int index = dice_.below(std::size(typedTexts));
    engine::keyboard().insertText(typedTexts[index]);
    return fmt::format("type text {}", index);
}

std::string Monkey::linger() {
    const int seconds = dice_.between(1, 3);
    journey_.wait(seconds);
    return fmt::format("wait {}", seconds);
}

std::string Monkey::leaveApp() {
    journey_.host().setInBackground(true);
    // The pause happens in the background; its own description is dropped.
    linger();
    journey_.host().setInBackground(false);
    return "background, foreground";
}

std::string Monkey::refuse() {
    // The loading layer waits for good when one of its replies is missing.
    if (!MainSceneLayer::running()) return linger();
    const int code = dice_.oneIn(8) ? 99 : dice_.between(2, 8);
    journey_.sandbox().refuseNext(code);
    return fmt::format("refuse with {}", code);
}

std::string Monkey::stall() {
    const int seconds = dice_.between(1, 5);
    journey_.sandbox().stall(seconds);
    return fmt::format("stall {}", seconds);
}

std::string Monkey::push() {
    // `pick` divides by the size of the list, so there must be at least one push name.
    const std::string name = dice_.pick(journey_.sandbox().pushNames());
    journey_.sandbox().push(name);
    return "push " + name;
}

std::string Monkey::drop() {
    journey_.sandbox().drop();
    return "drop";
}

}  // namespace desktop
