// One element while its layout is being read: its node, how it wants to be placed, and where it ends up.
#pragma once

#include <functional>

#include "engine/layout/Values.h"
#include "engine/scene/Node.h"

namespace engine::layout {

/// Indexes the pairs below. Boxes are arranged from the top left, and only then turned y-up.
enum Axis { across, down };

template <class T>
using PerAxis = std::array<T, 2>;

enum class Flow { stack, row, column, grid };

struct Extent {
    enum class Mode { content, length, fill };

    Mode mode = Mode::content;
    Length length;
    float minimum = 0;

    bool isGiven() const { return mode != Mode::content; }
    bool fills() const { return mode == Mode::fill; }
    bool isFixed() const { return mode == Mode::length && length.fraction == 0; }
};

struct Box {
    /// Null for the parts that an element makes itself, such as a menu item's caption.
    const Element* element = nullptr;
    Ref<Node> node;
    /// What the node is, once it has been made.
    MadeNode made;
    std::vector<Box> children;
    /// For the root of a file: the timeline that plays by itself.
    std::string autoplay;

    // What differs by kind of element. Each may be left empty.

    /// The room that the node's own picture or text needs; the width is known when `down` is asked.
    std::function<float(const Box&, Axis)> measureOwn;
    /// Replaces setContentSize.
    std::function<void(const Box&)> resize;
    /// Where the children go, if not into the node itself.
    Node* container = nullptr;
    PerAxis<bool> scrolls{};
    bool originAtCenter = false;
    /// It holds wrapped text, which has no width of its own.
    bool wantsWidth = false;
    /// The node will change its size by itself, and is anchored so that it grows away from its neighbours.
    PerAxis<bool> resizesLater{};

    // How it sits in its parent.

    PerAxis<Extent> extent;
    PerAxis<float> scale{1, 1};
    float grow = 1;
    Edges margin;
    Side dock;
    bool floats = false;
    std::optional<LengthPair> pos;
    LengthPair offset;
    Point anchor{0.5f, 0.5f};

    // How it arranges its children.

    Flow flow = Flow::stack;
    int columns = 1;
    PerAxis<float> gap{};
    Edges padding;
    Side align;
    bool spreads = false;
    /// Its hidden children take no room, as if the file lacked them; shown again, they take it back.
    bool closesUp = false;

    // The outcome. Sizes are before scaling.

    /// What its children and padding need, and the size it would choose.
    PerAxis<float> needed{};
    PerAxis<float> preferred{};
    PerAxis<float> size{};
    /// From the top left of the parent's area to that of the scaled box.
    PerAxis<float> start{};
    /// Which of its ends holds it in place: 0 for the left or top, 1 for the right or bottom.
    PerAxis<float> leaning{};
    /// By how much its children exceed their room.
    PerAxis<float> overflow{};

    Size ownSize() const { return {size[across], size[down]}; }
    /// What the children are arranged in: more than the size where the box scrolls.
    float area(Axis axis) const { return scrolls[axis] ? std::max(size[axis], needed[axis]) : size[axis]; }
    /// The node's position in a parent's area.
    Point positionIn(Size parent) const;
    Point offsetIn(Size parent) const;
};

/// Reads the attributes of size, place and flow over the defaults that the element's kind has set.
void readPlacement(Box& box, const Element& element);

/// Makes a box without a size of its own fill its parent where its children ask for free room.
void passFillUp(Box& box, const Element& element);

/// A menu without a size of its own, whose items float, lies over its parent exactly, as an item's own menu
/// does: the places of its items then mean what their siblings' places mean, and each item takes the touch
/// where the picture beside it is drawn.
void coverParentWithMenu(Box& box, const Element& element);

/// Gives every box its size and start.
void arrange(Box& root, Size parent);

}  // namespace engine::layout
