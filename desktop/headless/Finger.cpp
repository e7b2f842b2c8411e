/*
 * Turns scripted taps and drags into touches for the director, running frames in between so that
 * the scene can react.
 */
#include "desktop/headless/Finger.h"

namespace desktop {

using engine::Point;
using engine::TouchPhase;

void Finger::touch(TouchPhase phase, Point at, int id) {
    engine::director().handleTouch(phase, id, engine::director().worldToSurface(at));
}

void Finger::tap(Point at) const {
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
        touch(phase, at);
        runFrame_();
    }
}

// The defaults run 11 frames, with moves at 10%, 20% and on to 100% of the way; the cast keeps
// these shares from being whole-number divisions.
void Finger::drag(Point from, Point to, int frames, int restFrames) const {
    touch(TouchPhase::began, from);
    for (int frame = 1; frame <= frames; ++frame) {
        runFrame_();
        touch(TouchPhase::moved, from + (to - from) * (static_cast<float>(frame) / frames));
    }
    for (int frame = 0; frame < restFrames; ++frame) runFrame_();
    touch(TouchPhase::ended, to);
    runFrame_();
}

}  // namespace desktop
