#include "desktop/journey/Steps.h"

#include <functional>

#include "Common/net/Messaging.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/view/MessageBoxes.h"
#include "desktop/BackKey.h"
#include "desktop/Gallery.h"
#include "desktop/PlainBridge.h"
#include "desktop/headless/Screenshot.h"
#include "desktop/journey/Screen.h"
#include "engine/controls/ScrollView.h"
#include "engine/controls/TextField.h"
#include "engine/nodes/Label.h"
#include "sandbox/Hex.h"

namespace desktop {
namespace {

using engine::keyboard;

/// Long enough for a list to lose its speed under the finger.
constexpr int restFrames = 12;

void require(bool condition, const std::string& complaint) {
    if (!condition) throw Failure(complaint);
}

// Starting

void start(Journey& journey, Line& line) {
    const auto profile = sandbox::profileNamed(line.word());
    require(profile.has_value(), "there is no such sample player");
    journey.sandbox();
    journey.host().startAs(*profile);
    journey.waitForReplies();
}

void launch(Journey& journey, Line&) {
    journey.host().launch();
    journey.runFrame();
}

void restart(Journey& journey, Line&) {
    journey.waitForReplies();
    journey.host().restart();
    journey.runFrame();
}

void open(Journey& journey, Line& line) {
    const int type = line.integer();
    journey.waitForReplies();
    require(Vey_FunctionManager::getInstance()->goFunction(type), "there is no such feature");
    journey.runFrame();
}

void layout(Journey& journey, Line& line) {
    require(showLayout("ccbfiles/" + line.word()), "the layout cannot be read");
    journey.runFrame();
}

// The finger and the keyboard

/// `after` is a slow finger: it aims at the target as it is drawn now, as a player does at a shot, and comes
/// down on that point so many seconds later.
void tap(Journey& journey, Line& line) {
    const Target target = line.target();
    if (!line.accept("after")) return journey.press(target);
    const Journey::Aim aim = journey.aimAt(target);
    journey.wait(line.seconds());
    journey.press(aim);
}

void hold(Journey& journey, Line& line) {
    const Target target = line.target();
    line.require("for");
    journey.press(target, line.seconds());
}

void moveFinger(Journey& journey, Line& line, int framesAtRest) {
    const Point from = journey.aimAt(line.target()).point;
    const bool isRelative = line.accept("by");
    if (!isRelative) line.require("to");
    const Point to = isRelative ? from + line.point() : journey.aimAt(line.target()).point;
    journey.finger().drag(from, to, Finger::defaultDragFrames, framesAtRest);
}

/// The node if it is a list, or else the list that it holds or lies in.
ScrollView* listAt(Node* node) {
    if (auto* list = dynamic_cast<ScrollView*>(node)) return list;
    for (Node* child : node->getChildren()) {
        if (auto* list = dynamic_cast<ScrollView*>(child)) return list;
    }
    return node->findAncestor<ScrollView>();
}

void scroll(Journey& journey, Line& line) {
    const Ref<Node> aimed = journey.aimAt(line.target()).node;
    const Ref<ScrollView> list = aimed ? listAt(aimed) : nullptr;
    require(list, "there is no list");
    line.require("to");
    const Target target = line.target();

    const Rect view = list->getWorldBounds();
    const bool sideways = list->getDirection() == engine::ScrollDirection::horizontal;
    const Point reach = (sideways ? Point{-view.size.width, 0} : Point{0, view.size.height}) * 0.3f;
    while (!Screen().find(target)) {
        const Point before = list->getOffset();
        journey.finger().drag(view.center() - reach, view.center() + reach, Finger::defaultDragFrames,
                              restFrames);
        journey.waitUntil([&] { return !list->isMoving(); }, "the list does not come to rest");
        journey.waitForReplies();
        require((list->getOffset() - before).length() >= 1, "the list ends without showing it");
    }
}

engine::TextField& focusedField(Journey& journey) {
    journey.waitUntil([] { return keyboard().getFocus() != nullptr; },
                      "no field has the keyboard; tap one first");
    return *keyboard().getFocus();
}

void type(Journey& journey, Line& line) {
    focusedField(journey);
    keyboard().insertText(line.text());
    journey.runFrame();
}

void erase(Journey& journey, Line&) {
    for (size_t bytes = focusedField(journey).getText().size(); bytes > 0; --bytes)
        keyboard().deleteBackward();
    journey.runFrame();
}

void back(Journey& journey, Line& line) {
    const BackKeyUse use = pressBackKey();
    // While a request or an effect is under way, its wait box keeps the key from the window behind it.
    const bool held = dynamic_cast<Zan_MessageBox3*>(use.window.get()) != nullptr;
    if (line.accept("ignored")) {
        require(!use.taken || held, "the back key was taken");
    } else {
        require(use.taken, "there is no keyboard and no window that the back key closes");
        require(!held, "a wait box took the back key, and nothing closed");
    }
    journey.runFrame();
}

// The server

void refuse(Journey& journey, Line& line) {
    std::optional<MessageId> id;
    if (!line.accept("with")) {
        id = line.integer();
        line.require("with");
    }
    journey.waitForReplies();
    journey.sandbox().refuseNext(line.integer(), id);
}

void push(Journey& journey, Line& line) {
    if (line.accept("message")) {
        const MessageId id = line.integer();
        require(journey.sandbox().pushHex(id, line.rest()), "the fields are not hex");
    } else {
        require(journey.sandbox().push(line.word()), "the sandbox has no such push");
    }
    journey.runFrame();
}

/// The server's clock moves a day ahead, running what it had planned on the way, and the game learns the
/// new time as it would, from the server.
void passDay(Journey& journey, Line&) {
    constexpr int64_t secondsPerDay = 24 * 3600;
    journey.waitForReplies();
    const int64_t tomorrow = int64_t{serverTime()} + secondsPerDay;
    journey.sandbox().server().passTime(secondsPerDay);
    // It learns it from the next heartbeat, which may be more than a step's patience away.
    journey.waitUntil([tomorrow] { return int64_t{serverTime()} >= tomorrow; },
                      "the game did not learn the server's new time", 2 * Journey::patienceSeconds);
}

/// The update-check service announces a newer app in the store, at the link that the line gives.
void storeUpdate(Journey& journey, Line& line) {
    const char* type = line.accept("required") ? "1" : "2";
    require(std::string_view(type) == "1" || line.accept("optional"), "say required or optional");
    std::string link;
    for (const char letter : line.text())
        link.append(letter == '"' || letter == '\\' ? "\\" : "").push_back(letter);
    const std::string reply = fmt::format(R"({{"type":"{}","version":"999","url":"{}"}})", type, link);
    journey.sandbox().server().route(
        "/update_info", [reply](const sandbox::HttpCall&) { return sandbox::HttpAnswer{reply}; });
}

void outage(Journey& journey, Line& line) {
    journey.sandbox().setOutage(line.accept("off") ? std::nullopt : std::optional(line.text()));
}

// Expectations

void expectOnScreen(Journey& journey, bool wanted, const std::function<bool(const Screen&)>& isThere) {
    // What a reply is about to bring is not absent.
    if (!wanted) journey.waitForReplies();
    journey.waitUntil([&] { return isThere(Screen()) == wanted; },
                      wanted ? "it is not on the screen" : "it is still on the screen");
}

template <bool wanted>
void expectText(Journey& journey, Line& line) {
    expectOnScreen(journey, wanted, [text = line.text()](auto& screen) { return screen.showsText(text); });
}

template <bool wanted>
void expectWindow(Journey& journey, Line& line) {
    expectOnScreen(journey, wanted, [name = line.word()](auto& screen) { return screen.showsWindow(name); });
}

template <bool wanted>
void expectShown(Journey& journey, Line& line) {
    expectOnScreen(journey, wanted, [target = line.target()](auto& screen) { return screen.find(target); });
}

/// Waits, after the replies, until the target is on the screen and the check holds for it.
void expectOfTarget(Journey& journey, Line& line,
                    const std::function<bool(const Screen&, const Node*)>& holds, const char* otherwise) {
    journey.waitForReplies();
    const Target target = line.target();
    journey.waitUntil(
        [&] {
            const Screen screen;
            const Node* node = screen.find(target);
            return node && holds(screen, node);
        },
        otherwise);
}

/// Whether the target is drawn whole, nothing of it cut off by the edge of the screen or of a view.
void expectWhole(Journey& journey, Line& line) {
    expectOfTarget(
        journey, line, [](const Screen& screen, const Node* node) { return screen.showsWhole(node); },
        "it is not on the screen, or not whole");
}

/// Waits until both of the line's two targets are drawn and `holds` says yes of their bounds, the first's
/// and then the second's.
template <typename Holds>
void expectOfPair(Journey& journey, Line& line, Holds holds, const char* otherwise) {
    journey.waitForReplies();
    const Target first = line.target();
    const Target second = line.target();
    journey.waitUntil(
        [&] {
            const Screen screen;
            const Node* one = screen.find(first);
            const Node* other = screen.find(second);
            return one && other && holds(one->getWorldBounds(), other->getWorldBounds());
        },
        otherwise);
}

/// Waits until both of the line's two targets are drawn and their bounds overlap, or do not.
void expectOverlap(Journey& journey, Line& line, bool overlapping, const char* otherwise) {
    expectOfPair(
        journey, line,
        [overlapping](const engine::Rect& one, const engine::Rect& other) {
            return one.overlaps(other) == overlapping;
        },
        otherwise);
}

/// Whether two targets are drawn apart, so that neither hides any of the other.
void expectApart(Journey& journey, Line& line) {
    expectOverlap(journey, line, false, "one of them is not there, or they are drawn one over the other");
}

/// Whether the first target is drawn over some of the second, as a panel over what it belongs to.
void expectOn(Journey& journey, Line& line) {
    expectOverlap(journey, line, true, "one of them is not there, or the first is drawn clear of the second");
}

/// Whether the first target is drawn wholly within the second, as a button within the place that its row
/// keeps for it.
void expectInside(Journey& journey, Line& line) {
    expectOfPair(
        journey, line,
        [](const engine::Rect& inner, const engine::Rect& outer) {
            constexpr float slack = 0.5f;
            return !inner.empty() && inner.left() >= outer.left() - slack &&
                   inner.right() <= outer.right() + slack && inner.bottom() >= outer.bottom() - slack &&
                   inner.top() <= outer.top() + slack;
        },
        "one of them is not there, or the first reaches out of the second");
}

/// Whether a pop-up's shield is drawn over the target, which then looks covered and takes no touch.
template <bool wanted>
void expectCovered(Journey& journey, Line& line) {
    expectOfTarget(
        journey, line,
        [](const Screen& screen, const Node* node) { return screen.isCovered(node) == wanted; },
        wanted ? "it is not there, or nothing covers it" : "it is not there, or a pop-up covers it");
}

/// Whether the control that the target is, or lies on, can be tapped.
template <bool wanted>
void expectEnabled(Journey& journey, Line& line) {
    journey.waitForReplies();
    const Target target = line.target();
    journey.waitUntil(
        [&] {
            Node* node = Screen().find(target);
            auto* control = dynamic_cast<engine::Tappable*>(node);
            if (!control && node) control = node->findAncestor<engine::Tappable>();
            return control && control->isEnabled() == wanted;
        },
        wanted ? "it is not there, or cannot be tapped" : "it is not there, or can still be tapped");
}

/// Whether what is drawn over the target darkens it, as a pop-up's shade dims the screen beneath it.
template <bool wanted>
void expectDimmed(Journey& journey, Line& line) {
    journey.waitForReplies();
    const Target target = line.target();
    std::string seen = "it is not on the screen, or too dark to tell";
    const auto holds = [&] {
        const Screen screen;
        const Node* node = screen.find(target);
        const std::optional<float> brightness = node ? screen.brightnessOf(node) : std::nullopt;
        if (!brightness) return false;
        seen = fmt::format("it is drawn at {:.0f}% of its own brightness", *brightness * 100);
        return (*brightness < Screen::dimmed) == wanted;
    };
    try {
        journey.waitUntil(holds, {});
    } catch (const Failure&) {
        throw Failure(seen);
    }
}

/// The colour of the target's text, as six hex digits.
void expectColour(Journey& journey, Line& line) {
    journey.waitForReplies();
    const Target target = line.target();
    const std::string wanted = line.word();
    std::string colour = "not a text on the screen";
    const auto shows = [&] {
        if (const auto* label = dynamic_cast<const engine::Label*>(Screen().find(target))) {
            const engine::Color shown = label->getColor();
            colour = fmt::format("{:02x}{:02x}{:02x}", shown.r, shown.g, shown.b);
        }
        return colour == wanted;
    };
    try {
        journey.waitUntil(shows, {});
    } catch (const Failure&) {
        throw Failure("it is " + colour);
    }
}

/// Whether the middle of what the target draws is all in shades of grey, as a disabled control's picture
/// is, or shows some colour.
template <bool wanted>
void expectGrey(Journey& journey, Line& line) {
    // Of a channel's 255, as far as the others may stray from it in a grey pixel.
    constexpr int mostTint = 12;
    constexpr int samples = 5;
    // A look follows its control's state in the frame that the state changes; drawing a whole frame for
    // each check costs too much to wait as long as other steps do.
    constexpr float patience = 0.5f;
    journey.waitForReplies();
    const Target target = line.target();
    std::string found = "it is not on the screen";
    const auto matches = [&] {
        const Node* node = Screen().find(target);
        if (!node) return false;
        const engine::Image shot = desktop::takeScreenshot();
        if (shot.pixels.empty()) {
            found = "the machine cannot draw";
            return false;
        }
        const Rect bounds = node->getWorldBounds();
        bool grey = true;
        for (int row = 0; row < samples; ++row) {
            for (int column = 0; column < samples; ++column) {
                // The middle half, clear of the edges and outlines.
                const Point world{
                    bounds.left() + bounds.size.width * (0.25f + 0.5f * column / (samples - 1)),
                    bounds.bottom() + bounds.size.height * (0.25f + 0.5f * row / (samples - 1))};
                const Point pixel = engine::director().worldToSurface(world);
                const int x = std::clamp(int(pixel.x), 0, shot.width - 1);
                const int y = std::clamp(int(pixel.y), 0, shot.height - 1);
                const engine::Pixel shown = shot.at(x, y);
                const int tint =
                    std::max({shown.r, shown.g, shown.b}) - std::min({shown.r, shown.g, shown.b});
                if (tint > mostTint) {
                    grey = false;
                    found = fmt::format("it shows #{:02x}{:02x}{:02x}", shown.r, shown.g, shown.b);
                }
            }
        }
        if (grey) found = "it is all grey";
        return grey == wanted;
    };
    try {
        journey.waitUntil(matches, {}, patience);
    } catch (const Failure&) {
        throw Failure(found);
    }
}

void expectSent(Journey& journey, Line& line) {
    const MessageId id = line.integer();
    const std::string hex = line.rest();
    const std::optional<SerBuffer> fields = hex.empty() ? std::nullopt : sandbox::fromHex(hex);
    require(hex.empty() || fields, "the fields are not hex");
    journey.waitUntil([&] { return journey.takeRequest(id, fields); }, "no such request was sent");
}

void expectNotSent(Journey& journey, Line& line) {
    journey.waitForReplies();
    require(!journey.takeRequest(line.integer()), "the request was sent");
}

void expectLog(Journey& journey, Line& line) {
    const std::string text = line.text();
    journey.waitUntil([&] { return journey.log().contains(text); }, "no such line was logged");
}

void shot(Journey& journey, Line& line) {
    // Lets a pop-up finish opening, and is over before a toast fades.
    constexpr float settleSeconds = 0.4f;
    const std::string name = line.word();
    if (!line.accept("now")) {
        journey.waitForReplies();
        journey.wait(settleSeconds);
    }
    journey.shoot(name);
}

void endNextPurchase(StoreOutcome outcome) {
    PlainBridge* store = PlainBridge::installed();
    require(store != nullptr, "the app has no stand-in for its Java part");
    store->nextPurchase = outcome;
}

/// The replies come in their order, and the step waits until they have been heard.
/// All of them, or `hold replies to ID` those to the requests with that id alone.
void holdReplies(Journey& journey, Line& line) {
    if (!line.accept("to")) return journey.sandbox().holdReplies(true);
    journey.sandbox().holdReplies(std::vector{static_cast<MessageId>(line.integer())});
}

/// All of them, or `release replies to ID` those to the requests with that id alone, the rest still held.
void releaseReplies(Journey& journey, Line& line) {
    if (line.accept("to")) {
        journey.sandbox().releaseReplies(static_cast<MessageId>(line.integer()));
    } else {
        journey.sandbox().holdReplies(false);
    }
    journey.waitForReplies();
}

/// `expect sent` looks back as far as the last step that acts.
enum class Kind { acts, observes };
using enum Kind;

struct Step {
    std::string_view keywords;
    Kind kind;
    void (*run)(Journey&, Line&);
};

// Each has a row in docs/journeys.md.
constexpr Step steps[] = {
    {"start", acts, start},
    {"launch", acts, launch},
    {"restart", acts, restart},
    {"open", acts, open},
    {"layout", acts, layout},
    {"background", acts, [](Journey& journey, Line&) { journey.host().setInBackground(true); }},
    {"foreground", acts, [](Journey& journey, Line&) { journey.host().setInBackground(false); }},

    {"tap", acts, tap},
    {"hold replies", acts, holdReplies},
    {"hold", acts, hold},
    {"drag", acts, [](Journey& journey, Line& line) { moveFinger(journey, line, restFrames); }},
    {"swipe", acts, [](Journey& journey, Line& line) { moveFinger(journey, line, 0); }},
    {"scroll", acts, scroll},
    {"type", acts, type},
    {"back", acts, back},
    {"erase", acts, erase},

    {"refuse", acts, refuse},
    {"push", acts, push},
    {"drop", acts, [](Journey& journey, Line&) { journey.sandbox().drop(); }},
    {"day", acts, passDay},
    {"outage", acts, outage},
    {"store update", acts, storeUpdate},
    {"silence on", acts, [](Journey& journey, Line&) { journey.sandbox().setSilent(true); }},
    {"silence off", acts, [](Journey& journey, Line&) { journey.sandbox().setSilent(false); }},
    {"release replies", acts, releaseReplies},
    {"store fails", acts, [](Journey&, Line&) { endNextPurchase(StoreOutcome::failed); }},
    {"store cancels", acts, [](Journey&, Line&) { endNextPurchase(StoreOutcome::cancelled); }},

    {"wait", observes, [](Journey& journey, Line& line) { journey.wait(line.seconds()); }},
    {"expect text", observes, expectText<true>},
    {"expect no text", observes, expectText<false>},
    {"expect window", observes, expectWindow<true>},
    {"expect no window", observes, expectWindow<false>},
    {"expect shown", observes, expectShown<true>},
    {"expect not shown", observes, expectShown<false>},
    {"expect whole", observes, expectWhole},
    {"expect apart", observes, expectApart},
    {"expect on", observes, expectOn},
    {"expect inside", observes, expectInside},
    {"expect covered", observes, expectCovered<true>},
    {"expect not covered", observes, expectCovered<false>},
    {"expect enabled", observes, expectEnabled<true>},
    {"expect disabled", observes, expectEnabled<false>},
    {"expect colour", observes, expectColour},
    {"expect grey", observes, expectGrey<true>},
    {"expect not grey", observes, expectGrey<false>},
    {"expect dimmed", observes, expectDimmed<true>},
    {"expect not dimmed", observes, expectDimmed<false>},
    {"expect sent", observes, expectSent},
    {"expect not sent", observes, expectNotSent},
    {"expect log", observes, expectLog},
    {"expect error", observes, [](Journey& journey, Line& line) { journey.log().expectError(line.text()); }},
    {"shot", observes, shot},
};

}  // namespace

void runStep(Journey& journey, Line line) {
    if (line.atEnd()) return;
    for (const Step& step : steps) {
        if (!line.accept(step.keywords)) continue;
        if (step.kind == acts) journey.forgetRequests();
        step.run(journey, line);
        if (!line.atEnd()) throw Failure(fmt::format("\"{}\" is one word too many", line.word()));
        return;
    }
    throw Failure("there is no such step");
}

}  // namespace desktop
