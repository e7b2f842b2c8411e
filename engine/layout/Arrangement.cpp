// Widths are settled first and heights after them, since wrapped text needs its width to know its
// height. On each axis, needs are gathered from the leaves up and room is dealt from the root down.
#include "engine/layout/Box.h"

namespace engine::layout {
namespace {

constexpr float middle = 0.5f;

/// A stretch of one axis.
struct Span {
    float start;
    float length;
};

bool flowsAlong(const Box& box, Axis axis) {
    return box.flow == (axis == across ? Flow::row : Flow::column);
}

/// Where the content goes in the room left over: the middle, but columns and grids hang from the top.
float alignment(const Box& box, Axis axis) {
    const bool hangs = axis == down && (box.flow == Flow::column || box.flow == Flow::grid);
    return box.align[axis].value_or(hangs ? 0 : middle);
}

float roomFor(const Box& box, Axis axis, float size) {
    return size * box.scale[axis] + box.margin.both(axis);
}

/// A hidden member of a box that closes up is left out of its flow.
bool isClosedOver(const Box& box, const Box& child) {
    return box.closesUp && !child.node->isVisible();
}

std::vector<Box*> flowingChildren(Box& box) {
    std::vector<Box*> children;
    for (Box& child : box.children) {
        if (!child.floats && !isClosedOver(box, child)) children.push_back(&child);
    }
    return children;
}

/// How many children or grid cells follow each other on the axis.
int trackCount(const Box& box, Axis axis, int children) {
    if (box.flow != Flow::grid) return flowsAlong(box, axis) ? children : 1;
    return axis == across ? box.columns : (children - 1) / box.columns + 1;
}

float largestPreferred(const std::vector<Box*>& children, Axis axis) {
    float largest = 0;
    for (const Box* child : children)
        largest = std::max(largest, roomFor(*child, axis, child->preferred[axis]));
    return largest;
}

float contentLength(Box& box, Axis axis) {
    const std::vector<Box*> children = flowingChildren(box);
    if (children.empty()) return 0;
    const auto tracks = static_cast<float>(trackCount(box, axis, static_cast<int>(children.size())));
    float length = box.gap[axis] * (tracks - 1);
    if (!flowsAlong(box, axis)) return length + tracks * largestPreferred(children, axis);
    for (const Box* child : children) length += roomFor(*child, axis, child->preferred[axis]);
    return length;
}

void measure(Box& box, Axis axis) {
    for (Box& child : box.children) measure(child, axis);
    box.needed[axis] = contentLength(box, axis) + box.padding.both(axis);

    const Extent& extent = box.extent[axis];
    float wanted = extent.length.points;
    if (!extent.isFixed()) {
        wanted = box.scrolls[axis] ? 0 : box.needed[axis];
        if (box.measureOwn) wanted = std::max(wanted, box.measureOwn(box, axis));
    }
    box.preferred[axis] = std::max(wanted, extent.minimum);
}

/// `whole` is what per cent refer to; `share` is what the box gets if it fills.
void chooseSize(Box& box, Axis axis, float whole, float share) {
    const Extent& extent = box.extent[axis];
    float size = extent.isGiven() ? extent.length.within(whole) : box.preferred[axis];
    if (extent.fills()) size = (share - box.margin.both(axis)) / (box.scale[axis] > 0 ? box.scale[axis] : 1);
    box.size[axis] = std::max({size, extent.minimum, 0.f});
}

void placeWithin(Box& box, Axis axis, Span span, float parentAlignment) {
    chooseSize(box, axis, span.length, span.length);
    const float spare = span.length - roomFor(box, axis, box.size[axis]);
    box.leaning[axis] = box.dock[axis].value_or(parentAlignment);
    box.start[axis] = span.start + box.margin.before[axis] + spare * box.leaning[axis];
}

/// Sizes the children of a row or column, and returns the room that they leave.
float dealRoom(const Box& box, const std::vector<Box*>& children, Axis axis, float length) {
    float spare = length - box.gap[axis] * static_cast<float>(children.size() - 1);
    float shares = 0;
    for (Box* child : children) {
        if (child->extent[axis].fills()) {
            shares += child->grow;
        } else {
            chooseSize(*child, axis, length, 0);
            spare -= roomFor(*child, axis, child->size[axis]);
        }
    }
    const float perShare = shares > 0 ? spare / shares : 0;
    for (Box* child : children) {
        if (!child->extent[axis].fills()) continue;
        chooseSize(*child, axis, length, perShare * child->grow);
        spare -= roomFor(*child, axis, child->size[axis]);
    }
    return spare;
}

void placeInLine(Box& box, const std::vector<Box*>& children, Axis axis, Span inner) {
    const float spare = dealRoom(box, children, axis, inner.length);
    box.overflow[axis] = -spare;
    const bool spreads = box.spreads && spare > 0;
    const float extraGap = spreads ? spare / static_cast<float>(children.size() + 1) : 0;
    float next = inner.start + (spreads ? extraGap : spare * alignment(box, axis));
    for (Box* child : children) {
        child->leaning[axis] = child == children.front() || spreads ? alignment(box, axis) : 0;
        child->start[axis] = next + child->margin.before[axis];
        next += roomFor(*child, axis, child->size[axis]) + box.gap[axis] + extraGap;
    }
}

/// Cells share the grid's whole width, and its height too if it spreads or a child fills.
void placeInGrid(Box& box, const std::vector<Box*>& children, Axis axis, Span inner) {
    const auto tracks = static_cast<float>(trackCount(box, axis, static_cast<int>(children.size())));
    const float room = inner.length - box.gap[axis] * (tracks - 1);
    const bool fills = std::ranges::any_of(children, [&](Box* child) { return child->extent[axis].fills(); });
    const float largest = largestPreferred(children, axis);
    if (!fills) box.overflow[axis] = largest * tracks - room;

    const float cell = axis == across || fills || box.spreads ? room / tracks : largest;
    const float first = inner.start + (room - cell * tracks) * alignment(box, axis);
    for (int n = 0; Box * child : children) {
        const auto track = static_cast<float>(axis == across ? n % box.columns : n / box.columns);
        placeWithin(*child, axis, {first + track * (cell + box.gap[axis]), cell},
                    box.align[axis].value_or(middle));
        ++n;
    }
}

Span innerSpan(const Box& box, Axis axis) {
    return {box.padding.before[axis], box.area(axis) - box.padding.both(axis)};
}

void placeFlowing(Box& box, const std::vector<Box*>& children, Axis axis) {
    const Span inner = innerSpan(box, axis);
    if (box.flow == Flow::grid) return placeInGrid(box, children, axis, inner);
    if (flowsAlong(box, axis)) return placeInLine(box, children, axis, inner);

    for (Box* child : children) {
        placeWithin(*child, axis, inner, alignment(box, axis));
        // Glows and frames stand out of their stack on purpose.
        if (box.flow == Flow::stack && child->flow == Flow::stack) continue;
        box.overflow[axis] =
            std::max(box.overflow[axis], roomFor(*child, axis, child->size[axis]) - inner.length);
    }
}

void placeChildren(Box& box, Axis axis) {
    if (const std::vector<Box*> flowing = flowingChildren(box); !flowing.empty())
        placeFlowing(box, flowing, axis);
    for (Box& child : box.children) {
        if (child.floats) placeWithin(child, axis, {0, box.area(axis)}, middle);
        // Sized while hidden as well, so that code which fills it finds its room.
        if (!child.floats && isClosedOver(box, child))
            placeWithin(child, axis, innerSpan(box, axis), alignment(box, axis));
        placeChildren(child, axis);
    }
}

}  // namespace

void arrange(Box& root, Size parent) {
    for (const Axis axis : {across, down}) {
        measure(root, axis);
        placeWithin(root, axis, {0, axis == across ? parent.width : parent.height}, middle);
        placeChildren(root, axis);
    }
}

}  // namespace engine::layout
