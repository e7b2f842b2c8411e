/*
 * Drives the game frame by frame on a virtual clock and offers the waits, presses and checks that
 * scripted steps are made of. The waits go through runFrame, which moves the clock, runs the host,
 * lets traffic settle and collects what the sandbox saw. Pressing a target waits for replies, then
 * for the target to rest, and only then touches. Problems that the sandbox reports do not stop a
 * frame: they are logged as errors and come out in checkErrors.
 */
#include "desktop/journey/Journey.h"

#include "Common/net/ReplyFaults.h"
#include "desktop/headless/Screenshot.h"
#include "desktop/journey/Screen.h"

namespace desktop {

using engine::TouchPhase;

// The log watch and the clock are declared before the host, so they are in place while it is built
// and outlive it.
Journey::Journey(const Options& options, std::unique_ptr<Window> window)
    : host_(options, std::move(window)), shots_(options.shots) {
    if (host_.window() || !host_.sandbox()) pacer_.emplace();
    setReplyFaultObserver([](const std::string& fault) { logError("{}", fault); });
}

Journey::~Journey() {
    setReplyFaultObserver({});
}

sandbox::Sandbox& Journey::sandbox() {
    if (!host_.sandbox()) throw Failure("this step needs the sandbox, which --server has replaced");
    return *host_.sandbox();
}

void Journey::runFrame(int length) {
    if (pacer_) pacer_->waitForNextFrame();
    // The clock moves first, so the game sees the new time in this frame. A length of 6 is six
    // clock frames but one host frame of 0.1 seconds.
    for (int frame = 0; frame < length; ++frame) clock_.advanceFrame();
    host_.runFrame(VirtualClock::frameSeconds * static_cast<float>(length));
    if (host_.window() && host_.window()->isClosed()) throw Failure("the window was closed");
    if (!host_.settle()) throw Failure("what the game and the sandbox sent each other does not arrive");
    if (sandbox::Sandbox* box = host_.sandbox()) {
        for (const std::string& problem : box->takeProblems()) logError("{}", problem);
        // Copied here and then forgotten by the sandbox, so that no request is counted twice.
        requests_.insert(requests_.end(), box->requests().begin(), box->requests().end());
        box->forgetRequests();
    }
    if (onFrame_) onFrame_();
}

void Journey::wait(float seconds) {
    for (int frames = VirtualClock::framesIn(seconds); frames > 0; --frames) runFrame();
}

void Journey::waitUntil(const std::function<bool()>& condition, const std::string& complaint,
                        float patience) {
    // The condition is tested before the first frame and again after the last: 10 seconds allow
    // 600 frames and 601 tests.
    for (int framesLeft = VirtualClock::framesIn(patience); !condition(); --framesLeft) {
        if (framesLeft == 0) throw Failure(complaint);
        runFrame();
    }
}

void Journey::waitForReplies() {
    // A handler marks its window in one frame, and the window redraws, or the scene changes, in the next.
    constexpr int quietFramesNeeded = 3;
    int quietFrames = 0;
    waitUntil(
        [&] {
            // One look with a reply pending starts the count again. With nothing pending, three
            // looks take two frames.
            quietFrames = host_.isAwaitingReplies() ? 0 : quietFrames + 1;
            return quietFrames >= quietFramesNeeded;
        },
        "the requests and replies do not come to an end");
}

Journey::Aim Journey::aimAt(const Target& target) {
    waitForReplies();
    if (target.point) return {*target.point};

    // What bobs or pulses never rests, and is caught on the move.
    int framesToRest = VirtualClock::framesPerSecond;
    Aim aim;
    Rect lastBounds;
    waitUntil(
        [&] {
            const Screen screen;
            Node* node = screen.find(target);
            if (!node) return false;
            // Resting means the same node with the same bounds in two successive sightings, so the
            // first never counts. After 60 restless sightings the next is taken as it is.
            const bool rests = node == aim.node && node->getWorldBounds() == lastBounds;
            aim = {screen.pointOf(node), node};
            lastBounds = node->getWorldBounds();
            return rests || --framesToRest < 0;
        },
        "it is not on the screen");
    return aim;
}

void Journey::press(const Aim& aim, float seconds) {
    const Screen screen;
    Finger::touch(TouchPhase::began, aim.point);
    // Asked once the touch has begun, since the answer depends on which control is pressed and who
    // claimed the touch. A plain point has no node and is not checked.
    const std::string obstacle = aim.node ? screen.whyUnreached(aim.node, aim.point) : "";
    if (!obstacle.empty()) throw Failure(obstacle);
    runFrame();
    wait(seconds);
    Finger::touch(TouchPhase::ended, aim.point);
    runFrame();
}

void Journey::shoot(const std::string& name) {
    // The frame runs either way, so that taking shots does not change a journey's course.
    if (shots_.empty()) return engine::director().runFrame(0);
    const std::filesystem::path file = shots_ / (name + ".png");
    if (!takeScreenshot().savePng(file)) throw Failure("cannot write " + file.string());
}

void Journey::forgetRequests() {
    requests_.clear();
}

bool Journey::takeRequest(MessageId id, const std::optional<SerBuffer>& fields) {
    const auto found = std::ranges::find_if(requests_, [&](const sandbox::SeenRequest& request) {
        return request.id == id && (!fields || request.fields == *fields);
    });
    if (found == requests_.end()) return false;
    // Erased, so two equal requests need two calls.
    requests_.erase(found);
    return true;
}

void Journey::checkErrors() {
    const std::vector<std::string> errors = log_.unexpectedErrors();
    if (!errors.empty()) throw Failure("unexpected error: " + errors.front());
}

}  // namespace desktop
