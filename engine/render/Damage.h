// The parts of a screen that a frame draws again when the screen still shows the frame before: a few
// boxes of whole pixels, joined as they meet, or the whole screen once they would cover most of it.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Damage {
public:
    /// Starts over, with nothing to draw, on a screen that draws only inside `screen`.
    void reset(Rect screen);
    /// That box of the screen, in pixels from the bottom left, is drawn again.
    void add(Rect box);
    /// Whether the frame had better draw everything.
    bool isWhole() const { return whole_; }
    /// What to draw again, unless the whole is; none when nothing changed.
    const std::vector<Rect>& boxes() const { return boxes_; }

private:
    Rect screen_;
    std::vector<Rect> boxes_;
    bool whole_ = false;
};

}  // namespace engine
