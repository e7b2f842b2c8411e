// Finds the window that holds a row or a pop-up by a role that the window takes on, so that the row knows
// none of the windows that may hold it by their class.
#pragma once

#include "Game/ui/view/Zan_LayerWindow.h"

/// The nearest window around the node that has the role, or null.
template <class Role>
Zan_LayerWindow* enclosingWindow(const Node& node) {
    return dynamic_cast<Zan_LayerWindow*>(node.findAncestor<Role>());
}
