#include "desktop/LayoutOverlaps.h"

#include "engine/controls/Button.h"
#include "engine/controls/MenuItem.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/TextLayout.h"

namespace desktop {
namespace {

using namespace engine;

/// Rectangles that only touch, or share a sliver that no eye sees, do not count.
constexpr float slack = 3;

enum class Kind {
    text,
    button,
    /// A pressed picture, which may carry words.
    item,
    /// A sprite or a frame.
    picture,
};

struct Drawn {
    const Node* node = nullptr;
    Rect rect;
    std::string what;
    Kind kind{};
};

/// Whether `over`, drawn after `under`, hides something of it. Words on a pressed picture are its caption
/// or its count, and a picture under words is their backdrop; but a text over a button with a caption of
/// its own, a button over another, or a picture over words hides it.
bool hides(const Drawn& under, const Drawn& over) {
    if (over.kind == Kind::picture) return under.kind == Kind::text;
    if (under.kind == Kind::picture) return false;
    return !(under.kind == Kind::item && over.kind == Kind::text) &&
           !(under.kind == Kind::text && over.kind == Kind::item);
}

/// The part of the label's box that its words take, as its alignment puts them.
Rect inkOf(const Label& label) {
    const Size box = label.getContentSize();
    const float width = std::min(box.width, measureText(label.getText(), label.getFontSize()).width);
    float left = 0;
    if (label.getAlignment() == TextAlign::center) left = (box.width - width) / 2;
    if (label.getAlignment() == TextAlign::right) left = box.width - width;
    return {{left, 0}, {width, box.height}};
}

std::string nameOf(const Node& node) {
    if (!node.getLayoutName().empty()) return " " + node.getLayoutName();
    if (const auto* control = dynamic_cast<const Tappable*>(&node);
        control && !control->getSelector().empty())
        return " " + control->getSelector();
    return "";
}

/// Whether the node draws something that a player reads or presses.
std::optional<Drawn> drawnOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (label->getText().empty()) return std::nullopt;
        return Drawn{&node, inkOf(*label), "text \"" + label->getText() + "\"", Kind::text};
    }
    if (dynamic_cast<const Button*>(&node))
        return Drawn{&node, {{}, node.getContentSize()}, "button" + nameOf(node), Kind::button};
    // An item without a picture is only a place to touch.
    if (const auto* item = dynamic_cast<const MenuItem*>(&node); item && item->getNormalImage())
        return Drawn{&node, {{}, node.getContentSize()}, "button" + nameOf(node), Kind::item};
    // A sprite without a frame shows nothing until the game gives it one.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->getFrame())
        return Drawn{&node, {{}, node.getContentSize()}, "picture" + nameOf(node), Kind::picture};
    return std::nullopt;
}

void collect(const Node& node, std::optional<Rect> clip, std::vector<Drawn>& found) {
    if (!node.isVisible()) return;
    if (std::optional<Drawn> drawn = drawnOf(node); drawn && node.getOpacity() > 0) {
        const Transform world = node.toWorldTransform();
        drawn->rect = world(drawn->rect);
        if (clip) drawn->rect = drawn->rect.intersection(*clip);
        if (drawn->rect.size.width > slack && drawn->rect.size.height > slack) found.push_back(*drawn);
    }
    if (node.clipsChildren()) {
        const Rect own = node.getWorldBounds();
        clip = clip ? clip->intersection(own) : own;
    }
    // In the order of drawing.
    std::vector<const Node*> children;
    for (const Ref<Node>& child : node.getChildren()) children.push_back(child.get());
    std::ranges::stable_sort(children, {}, &Node::getZOrder);
    for (const Node* child : children) collect(*child, clip, found);
}

bool isInside(const Node* node, const Node* ancestor) {
    for (const Node* up = node; up; up = up->getParent())
        if (up == ancestor) return true;
    return false;
}

}  // namespace

std::vector<std::string> findOverlaps(const Node& root) {
    std::vector<Drawn> drawn;
    collect(root, std::nullopt, drawn);
    std::vector<std::string> lines;
    for (size_t i = 0; i < drawn.size(); ++i) {
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& a = drawn[i];
            const Drawn& b = drawn[j];
            const Rect both = a.rect.intersection(b.rect);
            if (both.size.width <= slack || both.size.height <= slack) continue;
            if (!hides(a, b) || isInside(a.node, b.node) || isInside(b.node, a.node)) continue;
            lines.push_back(fmt::format("{} lies over {}", b.what, a.what));
        }
    }
    return lines;
}

}  // namespace desktop
