// The device's back key, which the desktop gives to Esc and to the mouse's back button.
#pragma once

#include "engine/core/Object.h"

namespace engine {
class Node;
}

namespace desktop {

struct BackKeyUse {
    /// Whether anything took the key.
    bool taken = false;
    /// The window that took it by itself, rather than through a close button.
    engine::Ref<engine::Node> window;
};

/// Puts the keyboard away when a field has it; otherwise closes the frontmost window that the player can
/// reach, as its close or back button would. Not taken when there is nothing to close.
BackKeyUse pressBackKey();

}  // namespace desktop
