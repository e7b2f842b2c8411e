// A journey under way (docs/journeys.md): the game on a virtual clock, and what its steps have in common.
#pragma once

#include "desktop/FramePacer.h"
#include "desktop/Host.h"
#include "desktop/headless/Finger.h"
#include "desktop/headless/LogWatch.h"
#include "desktop/headless/VirtualClock.h"
#include "desktop/journey/Line.h"

namespace desktop {

/// What cannot be done throws Failure.
class Journey {
public:
    /// The game time that a step waits for what it needs.
    static constexpr float patienceSeconds = 10;

    /// Where a finger goes; the node is null for a plain point.
    struct Aim {
        Point point;
        Ref<Node> node;
    };

    Journey(const Options& options, std::unique_ptr<Window> window);
    ~Journey();

    Host& host() { return host_; }
    sandbox::Sandbox& sandbox();
    const Finger& finger() const { return finger_; }
    LogWatch& log() { return log_; }

    /// A frame that lasts as long as so many: waits in which nothing is looked at go faster in long ones.
    void runFrame(int length = 1);
    /// Called at the end of every frame.
    void setOnFrame(std::function<void()> observer) { onFrame_ = std::move(observer); }
    void wait(float seconds);
    /// The frames' time that has passed since the journey began, in frames.
    int64_t framesRun() const { return clock_.frames(); }
    /// Runs frames until the condition holds, or fails with the complaint after so many seconds.
    void waitUntil(const std::function<bool()>& condition, const std::string& complaint,
                   float patience = patienceSeconds);
    /// Until no reply is under way and the windows have redrawn.
    void waitForReplies();

    /// Waits until the target is on the screen and has stopped moving.
    Aim aimAt(const Target& target);
    /// Fails when the touch does not reach the target.
    void press(const Target& target, float seconds = 0) { press(aimAt(target), seconds); }
    /// Fails when the touch does not reach what was aimed at, wherever it has gone since.
    void press(const Aim& aim, float seconds = 0);
    /// Drawn only when shots were asked for.
    void shoot(const std::string& name);

    /// From here on, only later requests count for takeRequest.
    void forgetRequests();
    /// Ticks off one request with the id and, if given, exactly these fields.
    bool takeRequest(MessageId id, const std::optional<SerBuffer>& fields = {});
    const std::vector<sandbox::SeenRequest>& requests() const { return requests_; }
    /// Fails on the first error, unanswered request or undecoded reply that was not expected.
    void checkErrors();

private:
    LogWatch log_;
    VirtualClock clock_;
    Host host_;
    Finger finger_{[this] { runFrame(); }};
    /// Only when someone watches, or the server runs in real time.
    std::optional<FramePacer> pacer_;
    std::function<void()> onFrame_;
    std::filesystem::path shots_;
    std::vector<sandbox::SeenRequest> requests_;
};

}  // namespace desktop
