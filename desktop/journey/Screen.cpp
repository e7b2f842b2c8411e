#include "desktop/journey/Screen.h"

#include <cxxabi.h>

#include "Game/ui/view/RichBox.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "desktop/headless/Screenshot.h"
#include "engine/controls/Menu.h"
#include "engine/controls/MenuItem.h"
#include "engine/layout/Shield.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/nodes/DigitLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace desktop {
namespace {

using engine::Shield;
using engine::Tappable;

template <class T>
bool is(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

bool isInside(const Node* node, const Node* ancestor) {
    while (node && node != ancestor) node = node->getParent();
    return node != nullptr;
}

/// Whether it listens for touches: a menu item through its menu, which its owner may have switched off.
bool listens(const Tappable& control) {
    if (!control.isEnabled()) return false;
    if (!is<engine::MenuItem>(&control)) return control.isTouchEnabled();
    const auto* menu = dynamic_cast<const Menu*>(control.findAncestor<Layer>());
    return menu ? menu->isTouchEnabled() && menu->isEnabled() : control.isTouchEnabled();
}

/// The button or menu item that the node is, or is a part of.
const Tappable* controlOf(const Node* node) {
    if (const auto* control = dynamic_cast<const Tappable*>(node)) return control;
    const Tappable* control = node->findAncestor<Tappable>();
    return is<Shield>(control) ? nullptr : control;
}

bool hasName(const Node& node, std::string_view name) {
    const auto* control = dynamic_cast<const Tappable*>(&node);
    if (node.getLayoutName() == name || (control && control->getSelector() == name)) return true;
    // A picture names what it shows, wherever the screen puts it.
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && sprite->getFrame() && name.ends_with(".png") && sprite->getFrame()->getName() == name;
}

/// A spot has no area to touch, so its name stands for the controls that were put on it.
bool isOnSpot(const Node& node, std::string_view name) {
    if (!is<Tappable>(&node)) return false;
    const Node* spot = node.getParent();
    while (spot && spot->getLayoutName() != name) spot = spot->getParent();
    return spot && spot->getWorldBounds().empty();
}

/// How deep in the tree the innermost node lies that holds both.
ptrdiff_t sharedDepth(const Node* a, const Node* b) {
    std::vector<const Node*> lineage;
    for (; b; b = b->getParent()) lineage.push_back(b);
    for (; a; a = a->getParent()) {
        const auto found = std::ranges::find(lineage, a);
        if (found != lineage.end()) return lineage.end() - found;
    }
    return 0;
}

/// A pop-up's shield, or a box that keeps every touch from what is drawn before it.
bool isScreen(const Node& node, Rect area) {
    const auto* layer = dynamic_cast<const Layer*>(&node);
    return is<Shield>(&node) || (layer && layer->isTouchEnabled() && layer->isRunning() &&
                                 layer->keepsTouchesFromBeneath(area.center()));
}

/// Whether an item of the menu that does nothing lies at the point, as the guide's covers do.
bool hasIdleItemAt(const Node& node, Point world) {
    for (const Ref<Node>& child : node.getChildren()) {
        const auto* item = dynamic_cast<const engine::MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && !item->hasTapHandler() && item->isHitBy(world))
            return true;
        if (!item && !is<Layer>(child.get()) && hasIdleItemAt(*child, world)) return true;
    }
    return false;
}

/// An unseen touch area over a card's caption is how the card is tapped, and no cover.
bool isCover(const Layer* layer, Point world) {
    const auto* control = dynamic_cast<const Tappable*>(layer);
    if (control) return is<Shield>(control) || !control->hasTapHandler();
    return is<Menu>(layer) ? hasIdleItemAt(*layer, world) : true;
}

/// Where the node draws a picture, a caption or a colour of its own, in the world, within its shown area.
Rect ownDrawing(const Node& node, Rect area) {
    if (area.empty() || node.getOpacity() == 0) return {};
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        if (!sprite->getFrame()) return {};
        return sprite->toWorldTransform()(sprite->pictureRect()).intersection(area);
    }
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return label->getText().empty() ? Rect{} : area;
    const bool draws = is<engine::DigitLabel>(&node) || is<engine::ProgressTimer>(&node) ||
                       (is<engine::ColorLayer>(&node) && !is<Tappable>(&node));
    return draws ? area : Rect{};
}

Rect united(Rect a, Rect b) {
    return a.empty() ? b : b.empty() ? a : a.united(b);
}

float surface(Rect rect) {
    return rect.empty() ? 0 : rect.size.width * rect.size.height;
}

}  // namespace

std::string classOf(const Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

Screen::Screen() {
    if (Scene* scene = engine::runningScene()) collect(*scene, {{}, engine::windowSize()});
}

void Screen::collect(Node& node, Rect clip) {
    if (!node.isVisible()) return;
    const size_t place = items_.size();
    const Rect area = node.getWorldBounds().intersection(clip);
    const auto* label = dynamic_cast<Label*>(&node);
    items_.push_back(
        {&node, area, clip, label && label->getOpacity() > 0 && !area.empty() ? label->getText() : ""});

    std::vector<Ref<Node>> children = node.getChildren();
    std::ranges::stable_sort(children, {}, &Node::getZOrder);
    for (Node* child : children) collect(*child, node.clipsChildren() ? area : clip);

    if (!is<RichBox>(&node)) return;
    for (size_t i = place + 1; i < items_.size(); ++i)
        items_[place].text += std::exchange(items_[i].text, {});
}

std::vector<std::string> Screen::texts() const {
    std::vector<std::string> texts;
    for (const Item& item : items_) {
        if (!item.text.empty()) texts.push_back(item.text);
    }
    return texts;
}

bool Screen::showsText(std::string_view part) const {
    return std::ranges::any_of(texts(),
                               [part](const std::string& text) { return text.find(part) != text.npos; });
}

std::vector<std::string> Screen::windows() const {
    std::vector<std::string> classes;
    for (const Item& item : items_) {
        if (!is<Zan_LayerWindow>(item.node)) continue;
        std::string name = classOf(*item.node);
        if (std::ranges::count(classes, name) == 0) classes.push_back(std::move(name));
    }
    return classes;
}

bool Screen::showsWindow(std::string_view className) const {
    return std::ranges::any_of(items_,
                               [className](const Item& item) { return classOf(*item.node) == className; });
}

std::vector<Tappable*> Screen::controls() const {
    std::vector<Tappable*> controls;
    for (const Item& item : items_) {
        auto* control = dynamic_cast<Tappable*>(item.node.get());
        if (!control || item.area.empty()) continue;
        if (is<Shield>(control) && item.area.size == engine::windowSize()) controls.clear();
        if (listens(*control) && control->hasTapHandler()) controls.push_back(control);
    }
    return controls;
}

std::vector<Node*> Screen::frontFirst() const {
    std::vector<Node*> nodes;
    for (const Item& item : std::views::reverse(items_)) {
        if (!item.area.empty()) nodes.push_back(item.node);
    }
    return nodes;
}

Node* Screen::find(const Target& target) const {
    const Node* row = nullptr;
    if (!target.row.empty()) {
        row = find({.text = target.row, .isCaption = true, .ordinal = target.rowOrdinal});
        if (!row) return nullptr;
    }

    // Each that fits, with the number of pop-up shields and boxes drawn before it.
    std::vector<std::pair<const Item*, int>> fits;
    // Those that fit but that a list has scrolled out of its clip.
    std::vector<const Node*> unseen;
    int shields = 0;
    for (const Item& item : items_) {
        const bool fit = target.isCaption
                             ? item.text.find(target.text) != item.text.npos
                             : hasName(*item.node, target.text) || isOnSpot(*item.node, target.text);
        if (item.area.empty()) {
            if (fit) unseen.push_back(item.node.get());
            continue;
        }
        if (isScreen(*item.node, item.area)) ++shields;
        if (fit) fits.emplace_back(&item, shields);
    }
    if (row) {
        // The row's own control shares a deeper holder with its caption than those of the other rows.
        // When that control is clipped away, the row has none to tap, rather than its neighbour's.
        const auto nearness = [row](const Node* node) { return sharedDepth(node, row); };
        ptrdiff_t nearest = 0;
        for (const auto& fit : fits) nearest = std::max(nearest, nearness(fit.first->node.get()));
        for (const Node* node : unseen) nearest = std::max(nearest, nearness(node));
        std::erase_if(fits, [&](const auto& fit) { return nearness(fit.first->node.get()) < nearest; });
    }

    std::vector<const Item*> winners;
    std::tuple<int, bool, bool> best;
    for (const auto& [item, shieldsBefore] : fits) {
        const std::tuple rank{shieldsBefore, item->text == target.text, controlOf(item->node) != nullptr};
        if (rank > best) winners.clear();
        if (rank >= best) winners.push_back(item);
        best = std::max(best, rank);
    }
    std::ranges::stable_sort(winners, {}, [](const Item* item) {
        return std::pair(-std::round(item->area.center().y), item->area.left());
    });
    return target.ordinal <= std::ssize(winners) ? winners[target.ordinal - 1]->node.get() : nullptr;
}

std::vector<Screen::Item>::const_iterator Screen::placeOf(const Node* node) const {
    return std::ranges::find(items_, node, [](const Item& item) { return item.node.get(); });
}

Rect Screen::pictureOf(const Node* node) const {
    const auto place = placeOf(node);
    if (place == items_.end()) return {};
    // What it and the nodes inside it draw, but for the controls inside it, which take their own touches.
    Rect drawn;
    for (auto item = place; item != items_.end() && isInside(item->node, node); ++item) {
        const Tappable* owner = controlOf(item->node);
        if (owner && owner != node && isInside(owner, node)) continue;
        drawn = united(drawn, ownDrawing(*item->node, item->area));
    }
    if (!drawn.empty() || !is<Tappable>(node)) return drawn;

    // An unseen touch area stands over a picture beside it, of the same window: the one that matches it best,
    // as the share of both that they have in common. A backdrop or a row's panel that it lies on, many times
    // its size, is no picture of its own.
    constexpr float largestOwnPicture = 4;
    const auto* window = node->findAncestor<Zan_LayerWindow>();
    float best = 0;
    for (const Item& item : items_) {
        const Rect picture = ownDrawing(*item.node, item.area);
        const float common = surface(picture.intersection(place->area));
        const float match = common / (surface(picture) + surface(place->area) - common);
        const bool isBackdrop = surface(picture) > largestOwnPicture * surface(place->area);
        if (common <= 0 || match <= best || isBackdrop ||
            item.node->findAncestor<Zan_LayerWindow>() != window)
            continue;
        best = match;
        drawn = picture;
    }
    return drawn;
}

bool Screen::showsWhole(const Node* node) const {
    // Less than a pixel cut off counts as whole.
    constexpr float slack = 0.5f;
    const auto place = placeOf(node);
    if (place == items_.end()) return false;
    for (auto item = place; item != items_.end() && isInside(item->node, node); ++item) {
        const Rect drawn = ownDrawing(*item->node, item->node->getWorldBounds());
        if (drawn.empty()) continue;
        const Rect shown = ownDrawing(*item->node, item->area);
        if (shown.empty() || drawn.size.width - shown.size.width > slack ||
            drawn.size.height - shown.size.height > slack)
            return false;
    }
    return true;
}

Point Screen::pointOf(const Node* node) const {
    const Rect picture = pictureOf(node);
    return picture.empty() ? placeOf(node)->area.center() : picture.center();
}

bool Screen::isCovered(const Node* node) const {
    return placeOf(node) != items_.end() && isCoveredAt(node, pointOf(node));
}

bool Screen::isCoveredAt(const Node* node, Point at) const {
    const auto place = placeOf(node);
    if (place == items_.end()) return false;
    return std::any_of(place + 1, items_.end(), [&](const Item& item) {
        const auto* layer = dynamic_cast<const Layer*>(item.node.get());
        return layer && !isInside(layer, node) && layer->keepsTouchesFromBeneath(at);
    });
}

std::vector<Node*> Screen::shown() const {
    std::vector<Node*> nodes;
    for (const Item& item : items_) nodes.push_back(item.node);
    return nodes;
}

std::optional<Point> Screen::standsAt(const Node* node) const {
    const auto place = placeOf(node);
    if (place == items_.end()) return {};
    const Point middle = node->getWorldBounds().center();
    if (!place->clip.contains(middle)) return {};
    return middle;
}

std::optional<float> Screen::brightnessOf(const Node* node) const {
    const Rect picture = pictureOf(node);
    const auto luminance = [](engine::Pixel pixel) {
        return 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
    };
    float drawn = 0;
    float own = 0;
    for (const float across : {0.25f, 0.5f, 0.75f}) {
        for (const float up : {0.25f, 0.5f, 0.75f}) {
            const Point at{picture.origin.x + picture.size.width * across,
                           picture.origin.y + picture.size.height * up};
            const std::optional<engine::Pixel> shown = drawnAt(at);
            const std::optional<engine::Pixel> alone = drawnAt(at, node);
            if (!shown || !alone) return {};
            drawn += luminance(*shown);
            own += luminance(*alone);
        }
    }
    return own > 0 ? std::optional(drawn / own) : std::nullopt;
}

std::string Screen::whyUnreached(const Node* node, Point finger) const {
    const Tappable* control = controlOf(node);
    if (control && control->isPressed()) return {};
    if (control && !control->isEnabled()) return "it is disabled";
    if (control && !listens(*control)) return "it takes no touches";
    if (control && !control->isHitBy(finger)) {
        const Rect area = control->getWorldBounds();
        return fmt::format(
            "the finger, at {:.0f},{:.0f} on what is drawn for it, is outside its touch area of "
            "{:.0f},{:.0f} to {:.0f},{:.0f}",
            finger.x, finger.y, area.left(), area.bottom(), area.right(), area.top());
    }

    const std::vector<Layer*> claimants = engine::touchDispatcher().claimants(0);
    if (claimants.empty()) return "nothing there takes touches";
    for (const Layer* layer : claimants) {
        const bool covers =
            isCover(layer, finger) && placeOf(layer) > placeOf(node) && !isInside(layer, node);
        if (!control && !covers) continue;
        // A menu takes a touch for one of its items.
        const Node* taker = layer;
        if (is<Menu>(layer)) {
            for (auto item = placeOf(layer); item != items_.end() && isInside(item->node, layer); ++item) {
                const auto* pressed = dynamic_cast<const Tappable*>(item->node.get());
                if (pressed && pressed->isPressed()) taker = pressed;
            }
        }
        const auto* window = taker->findAncestor<Zan_LayerWindow>();
        const bool isPart = window && !is<Zan_LayerWindow>(taker);
        const auto* pressed = dynamic_cast<const Tappable*>(taker);
        const std::string name =
            pressed && !pressed->getSelector().empty() ? " " + pressed->getSelector() : "";
        return fmt::format("{}{}{} takes the touch", classOf(*taker), name,
                           isPart ? " in " + classOf(*window) : "");
    }
    return {};
}

}  // namespace desktop
