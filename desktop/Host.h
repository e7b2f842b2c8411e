// The game inside this process, with all that surrounds it on a phone: a window if there is one, the
// stand-in for the Java side, and the sandbox unless real services are named.
#pragma once

#include "Common/GameApplication.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "sandbox/Sandbox.h"

namespace desktop {

class Host {
public:
    /// Without a window nothing is drawn or heard.
    Host(const Options& options, std::unique_ptr<Window> window);
    /// Ends the game and frees every object of it.
    ~Host();

    /// Starts the app as a player does.
    void launch();
    /// Ends the app and the sandbox, and launches both again. Only what they have stored remains.
    void restart();
    /// Starts it in the main scene, with the sandbox's sample player logged in.
    void startAs(sandbox::Profile profile);
    void setInBackground(bool inBackground);

    void runFrame(float seconds);
    /// Waits, in real time, until all that the game and the sandbox have sent has arrived. Called after
    /// every frame, it makes runs repeat exactly. False when they stay stuck.
    bool settle();
    /// Whether a request waits for its answer, or an answer for its handler.
    bool isAwaitingReplies() const;
    /// How long after the start of the last frame the next is due, for the game and the sandbox: a host
    /// that runs in real time may wait that long for input, which the window's wake cuts short.
    float secondsToNextFrame() const;

    Window* window() const { return window_.get(); }
    /// Null with real services.
    sandbox::Sandbox* sandbox() { return sandbox_ ? &*sandbox_ : nullptr; }

private:
    void deliverReplies();
    void startSandbox();
    void endGame();

    std::unique_ptr<Window> window_;
    std::filesystem::path wireLog_;
    std::vector<MessageId> late_;
    double lateSeconds_ = 30;
    bool salesRunning_ = false;
    double goldenEggEnds_ = 0;
    /// The push still to send, and the game time until it goes.
    std::string push_;
    double untilPush_ = 0;
    std::optional<sandbox::Sandbox> sandbox_;
    GameApplication application_;
    bool inBackground_ = false;
};

}  // namespace desktop
