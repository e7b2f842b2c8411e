// The base of icons, cards and other small pieces of a window: a layout with its bindings, and none of a
// window's ticks, replies or back stack.
#pragma once

#include "Game/ui/view/LayoutBinder.h"

/// A widget has the size of its layout, and its position is its middle: `addCentered` (placement.h) puts it
/// into any holder, and so does a plain `addChild` on a layout's <spot>.
class Widget : public Node {
protected:
    Widget() { setAnchor({0.5f, 0.5f}); }

    /// Names the members and buttons of the widget's layout.
    virtual void bind(LayoutBinder&) {}
    /// Reads the layout, adds it and takes its size. Empty when the file cannot be read.
    engine::Layout loadLayout(std::string_view file);
};
