// Opens each window that the game can open, by its shortest route, in a game that a veteran has started.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "desktop/journey/Journey.h"

namespace bench {

struct WindowOpener {
    std::string name;
    std::function<void()> open;
};

/// The feature windows by their function types, then every pop-up and window that no function type opens.
/// The windows of the login road are not here: they open before the main scene, and the journeys time them.
std::vector<WindowOpener> everyWindow();

/// What a window leaves on the screen: the scene that was running and its children.
class Rest {
public:
    explicit Rest(desktop::Journey& journey);
    /// Pops the scenes pushed since, removes what was added to the main scene and goes to the home page.
    void restore() const;

private:
    desktop::Journey& journey_;
    std::vector<const void*> children_;
};

}  // namespace bench
