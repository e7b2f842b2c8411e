// Runs the frames: the scene stack, the design size, time, and the host's input.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Layer.h"

namespace engine {

enum class TouchPhase { began, moved, ended, cancelled };

class Director {
public:
    Director();
    ~Director();

    // The scene stack. Every change takes effect at the next frame.

    void runScene(Ref<Scene> scene);
    void pushScene(Ref<Scene> scene);
    void popScene();
    void popToRootScene();
    /// With a duration, the new scene slides in from the right over the old one.
    void replaceScene(Ref<Scene> scene, float slideSeconds = 0);
    Scene* getRunningScene() const;
    /// The scene that runs once this frame's changes of the stack take effect, at the next frame; the
    /// running one where the frame made none.
    Scene* getSceneToRun() const;

    // The design area is shown whole, scaled uniformly, with bars on the free sides of the surface.

    void setSurfaceSize(Size pixels);
    Size getSurfaceSize() const;
    void setDesignSize(Size size);
    Size getDesignSize() const;
    /// Where the design area lies on the surface, in pixels from the bottom left.
    Rect getViewport() const;
    /// Surface points are pixels from the top left, as hosts report them.
    Point surfaceToWorld(Point pixel) const;
    Point worldToSurface(Point world) const;

    /// One frame: posted work, scene changes, timers and actions, the visit of the running scene, and
    /// the release of removed nodes. The scene is visited even when nothing is drawn.
    void runFrame(float seconds);
    /// For a host whose screen keeps showing what it was last given, as a window does until it is handed
    /// another frame: a frame that would only draw the last one again draws nothing, and the host shows
    /// nothing new. Off, every frame is drawn, since tests and shots read back what was drawn. A reset
    /// keeps it.
    void setDrawsOnlyChanges(bool onlyChanges);
    /// Whether the last frame drew something that differs from the frame before: something moved, was
    /// added, removed or shown, a text changed, an action or a timeline ran, or the screen did. False
    /// after a frame that drew nothing, and while stopped. A host presents only such frames.
    bool drewNewFrame() const;
    /// While stopped, runFrame does nothing.
    void stop();
    void resume();
    /// Speeds up actions, timelines and timers alike.
    void setTimeScale(float scale);
    float getTimeScale() const;
    /// The length of the current frame, unscaled.
    float getFrameSeconds() const;

    void handleTouch(TouchPhase phase, int id, Point pixel);
    void handleWheel(Point pixel, float notches);

    /// Ends every scene and drops posted work, leaving the director as it was made but for
    /// setDrawsOnlyChanges.
    void reset();

private:
    struct State;
    std::unique_ptr<State> state_;
};

Director& director();

inline Scene* runningScene() {
    return director().getRunningScene();
}

inline Size windowSize() {
    return director().getDesignSize();
}

/// Runs the work on the render thread at the start of the next frame. Callable from any thread.
void post(std::function<void()> work);

}  // namespace engine
