/*
 * Turns an element's attributes into a box's wishes about size, place and flow, and a finished
 * arrangement into a node's position. Reading writes over the defaults that the box already holds.
 * passFillUp and coverParentWithMenu then adjust those wishes by looking at the children, which
 * must have been read by then. positionIn comes last, as it needs the size and start that
 * arranging leaves in the box.
 */
#include "engine/layout/Box.h"

namespace engine::layout {
namespace {

void readExtent(Extent& extent, const Element& element, Key name, Key minimum) {
    extent.minimum = read(element, minimum, extent.minimum);
    const Attribute* attribute = element.find(name);
    // Without the attribute the box keeps the mode it came with; "auto" instead goes back to
    // content, even where the default was to fill.
    if (!attribute) return;
    if (attribute->value == "auto") {
        extent.mode = Extent::Mode::content;
    } else if (attribute->value == "fill") {
        extent.mode = Extent::Mode::fill;
    } else {
        extent.mode = Extent::Mode::length;
        extent.length = parse<Length>(*attribute);
    }
}

void readFlow(Box& box, const Element& element) {
    box.flow =
        choose(element, "flow", box.flow,
               {{"stack", Flow::stack}, {"row", Flow::row}, {"column", Flow::column}, {"grid", Flow::grid}});
    if (box.flow == Flow::grid) {
        const Attribute& columns = element.require("columns");
        box.columns = parse<int>(columns);
        if (box.columns < 1) columns.reject("at least 1");
    }
    if (const auto gap = read<Point>(element, "gap")) box.gap = {gap->x, gap->y};
    box.padding = read(element, "padding", box.padding);
    box.align = read(element, "align", box.align);
    box.spreads = read(element, "spread", false);
    box.closesUp = read(element, "closeUp", false);
}

}  // namespace

void readPlacement(Box& box, const Element& element) {
    readExtent(box.extent[across], element, "width", "minWidth");
    readExtent(box.extent[down], element, "height", "minHeight");
    // The box keeps magnitudes only; positionIn asks the node itself whether it is mirrored.
    if (const auto scale = read<Point>(element, "scale"))
        box.scale = {std::abs(scale->x), std::abs(scale->y)};
    box.grow = read(element, "grow", box.grow);
    if (box.grow <= 0) element.require("grow").reject("more than 0");
    box.margin = read(element, "margin", box.margin);
    box.dock = read(element, "dock", box.dock);
    box.pos = read<LengthPair>(element, "pos");
    // A given pos makes the box float, whatever the float attribute says.
    box.floats = box.pos || read(element, "float", box.floats);
    box.offset = read(element, "offset", box.offset);
    if (const Attribute* anchor = element.find("anchor")) box.anchor = parseAnchor(*anchor);
    readFlow(box, element);
}

// Children must be handled before their parent, since the mode and wantsWidth set here are what
// the parent's own call looks at. A width or height written on the element wins, even "auto".
void passFillUp(Box& box, const Element& element) {
    if (element.isFileRoot || box.floats || box.resize) return;
    for (const Box& child : box.children) {
        if (child.floats) continue;
        const bool asksAcross = child.wantsWidth || (box.flow == Flow::row && child.extent[across].fills());
        if (asksAcross && !element.has("width")) {
            box.extent[across].mode = Extent::Mode::fill;
            box.wantsWidth |= child.wantsWidth;
        }
        if (box.flow == Flow::column && child.extent[down].fills() && !element.has("height")) {
            box.extent[down].mode = Extent::Mode::fill;
        }
    }
}

void coverParentWithMenu(Box& box, const Element& element) {
    // all_of also holds for an empty list, so a menu without children has to be ruled out first.
    const bool holdsFloats = !box.children.empty() &&
                             std::ranges::all_of(box.children, [](const Box& child) { return child.floats; });
    if (!box.made.menu || !holdsFloats || box.pos || element.has("width") || element.has("height")) return;
    box.floats = true;
    for (Extent& extent : box.extent) extent.mode = Extent::Mode::fill;
}

Point Box::offsetIn(Size parent) const {
    return {offset[across].within(parent.width), offset[down].within(parent.height)};
}

Point Box::positionIn(Size parent) const {
    const Point nudge = offsetIn(parent);
    // A pos bypasses start, size and anchor, and its second value counts upwards from the parent's
    // bottom.
    if (pos) return Point{(*pos)[across].within(parent.width), (*pos)[down].within(parent.height)} + nudge;

    // A mirrored node reaches the other way from its anchor.
    const float fromLeft = node->getScaleX() < 0 ? 1 - anchor.x : anchor.x;
    // Anchors count from the bottom, start from the top. In a parent 100 high, with start 10, size
    // 20 and scale 1, an anchor.y of 0 gives 100 - 10 - 20 = 70, the box's lower edge.
    const float fromTop = node->getScaleY() < 0 ? anchor.y : 1 - anchor.y;
    return Point{start[across] + fromLeft * size[across] * scale[across],
                 parent.height - start[down] - fromTop * size[down] * scale[down]} +
           nudge;
}

}  // namespace engine::layout
