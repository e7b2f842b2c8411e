// What a host tells the game about the app's life. Every call is on the render thread.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// The files, the settings and the surface size are ready. False ends the app.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
