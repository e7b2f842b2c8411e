// The game as its host sees it: sets the engine up, chooses the first scene, and follows the app into the
// background and back.
#pragma once

#include <optional>

#include "Common/Engine.h"
#include "engine/platform/Application.h"

class GameApplication : public engine::Application {
public:
    /// `configure`, then the opening that the channel asks for.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// All of the start-up but the first scene. The surface size and the Java bridge must be set.
    static void configure();
    static Size designSizeFor(Size surface);
    /// Starts the login music and puts the login background in place of the running scene.
    static void goLogin();

    /// Whether a player is logged in and loaded.
    static bool isGameInitOver();
    static void setGameInitOver(bool over);

private:
    std::optional<int64_t> leftAt_;
};
