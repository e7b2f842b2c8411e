/*
 * Taps controls on behalf of a test, collects the requests that follow and waits for the wait box
 * to go. The requests live in the journey's list, which takeRequests() empties, so each call
 * reports only what came since the one before. Whether a reply is still awaited is read from the
 * running scene, not remembered here. A test would list the parts, pick controls by index, tap
 * with tapAndTake(), and call lapse() when no reply is to come.
 */
#include "tests/windows/AwaitedRequests.h"

#include "Common/net/AccountMessages.h"
#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "Game/battle/view/results/ResultWindow.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MessageBoxes.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/headless/VirtualClock.h"
#include "desktop/journey/Screen.h"
#include "engine/scene/Director.h"

namespace hostile {

using engine::Tappable;

// A control outside any window gets "-" as its window, and one without a selector is named by its
// class. Two such controls of one class in the same window share a name.
std::string nameOf(const Tappable& control) {
    const auto* window = control.findAncestor<Zan_LayerWindow>();
    return fmt::format("{} {}", window ? desktop::classOf(*window) : "-",
                       control.getSelector().empty() ? desktop::classOf(control) : control.getSelector());
}

// Each window appears six times in a row, with numbers 0 to 5.
std::vector<Part> everyPart() {
    std::vector<Part> all;
    for (const bench::WindowOpener& window : bench::everyWindow()) {
        for (size_t number = 0; number < Part::parts; ++number) all.push_back({window, number});
    }
    return all;
}

// A window is repeated for each of its parts, so an index in the result is also the index of the
// part.
std::vector<bench::WindowOpener> windowsOf(const std::vector<Part>& parts) {
    std::vector<bench::WindowOpener> windows;
    for (const Part& part : parts) windows.push_back(part.window);
    return windows;
}

// The list is read afresh on each call, since a tap may have changed the screen, and an index past
// its end gives null. The Ref keeps the control alive even if its own tap removes it.
Ref<Tappable> controlAt(size_t index) {
    const std::vector<Tappable*> shown = desktop::Screen().controls();
    // A fight's result leaves the fight, which its opener shows on the main scene instead.
    if (index >= shown.size() || shown[index]->findAncestor<ResultWindow>()) return nullptr;
    return shown[index];
}

bool isWaiting() {
    // Other boxes may carry the same tag, so the type decides. With no box at all the cast gives
    // null, which is false.
    return dynamic_cast<const Zan_MessageBox3*>(engine::runningScene()->getChildByTag(Tag::messageBox));
}

std::vector<MessageId> takeRequests(desktop::Journey& journey) {
    std::vector<MessageId> ids;
    for (const sandbox::SeenRequest& request : journey.requests()) {
        // Heartbeats go out by themselves and say nothing about the tap.
        if (request.id != AccountHeart::id) ids.push_back(request.id);
    }
    journey.forgetRequests();
    return ids;
}

std::vector<MessageId> tapAndTake(desktop::Journey& journey, Tappable& control) {
    // Clears what was sent before, so that it is not taken for the tap's doing.
    takeRequests(journey);
    journey.finger().tap(desktop::Screen().pointOf(&control));
    constexpr float untilSent = 0.1f;
    journey.wait(untilSent);
    return takeRequests(journey);
}

bool lapse(desktop::Journey& journey) {
    // Nothing is looked at until the box has gone: a quarter of a second a frame.
    constexpr int framesAFrame = desktop::VirtualClock::framesPerSecond / 4;
    const int longest =
        desktop::VirtualClock::framesIn(Zan_Message::waitLasts(Zan_Message::longestWaitSeconds));
    for (int frames = 0; isWaiting() && frames < longest; frames += framesAFrame)
        journey.runFrame(framesAFrame);
    // Read before the extra wait below, so a box that is up at the limit counts as outlasting it
    // even if it goes a moment later.
    const bool lapsed = !isWaiting();
    // What the request held lets go with its box, in the same frame or the next.
    constexpr float afterTheLapse = 0.1f;
    journey.wait(afterTheLapse);
    SocketClient::getInstance()->getHeartBit().setHeartBitCount(0);
    return lapsed;
}

std::vector<std::string> whereThePlayerIs(const std::set<std::string>& leftOut) {
    std::vector<std::string> where;
    for (std::string& window : desktop::Screen().windows()) {
        if (!leftOut.contains(window)) where.push_back(std::move(window));
    }
    // A fight's scene shows its layer, which is no window.
    for (const Ref<Node>& child : engine::runningScene()->getChildren()) {
        const std::string name = desktop::classOf(*child);
        // The prefix is added after the check, so leftOut holds bare class names for windows and
        // layers alike.
        if (!leftOut.contains(name)) where.push_back("scene " + name);
    }
    return where;
}

}  // namespace hostile
