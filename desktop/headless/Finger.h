// A scripted finger. Its touches take the road of real ones; points are in world coordinates.
#pragma once

#include <functional>

#include "engine/scene/Director.h"

namespace desktop {

class Finger {
public:
    static constexpr int defaultDragFrames = 10;

    /// A frame passes after every step of a gesture.
    explicit Finger(std::function<void()> runFrame) : runFrame_(std::move(runFrame)) {}

    static void touch(engine::TouchPhase phase, engine::Point at, int id = 0);
    void tap(engine::Point at) const;
    /// Lets go while still moving, so that a list glides on, unless it rests for some frames first.
    void drag(engine::Point from, engine::Point to, int frames = defaultDragFrames, int restFrames = 0) const;

private:
    std::function<void()> runFrame_;
};

}  // namespace desktop
