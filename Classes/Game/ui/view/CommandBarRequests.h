// The requests to show or hide the main scene's command bar, counted, so that a change of windows can tell
// whether the window that came in asked for one.
#pragma once

namespace commandBar {
struct Requests {
    unsigned count = 0;
    bool visible = true;
};
inline Requests& requests() {
    static Requests made;
    return made;
}
}  // namespace commandBar
