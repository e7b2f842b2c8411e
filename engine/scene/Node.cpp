#include "engine/scene/Node.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ChildWatch.h"
#include "engine/scene/Scheduler.h"

namespace engine {

namespace {

/// Below this, testing the children against the clip would cost more than drawing them.
constexpr size_t fewestChildrenSkipped = 8;

/// How the children of a long list follow each other, if they do: each lies no farther that way than the
/// next, on both of its edges. Those shown then make one run, found by halving.
enum class Order { none, down, up, right, left };

/// Whether `a` and `b` follow each other that way; an equal edge counts as either.
bool follows(const Rect& a, const Rect& b, Order order) {
    switch (order) {
        case Order::down: return b.bottom() <= a.bottom() && b.top() <= a.top();
        case Order::up: return b.bottom() >= a.bottom() && b.top() >= a.top();
        case Order::right: return b.left() >= a.left() && b.right() >= a.right();
        case Order::left: return b.left() <= a.left() && b.right() <= a.right();
        case Order::none: break;
    }
    return true;
}

Order orderOf(const std::vector<Rect>& extents) {
    const auto followsAll = [&](Order order) {
        return std::ranges::adjacent_find(extents, [order](const Rect& a, const Rect& b) {
                   return !follows(a, b, order);
               }) == extents.end();
    };
    // The axis along which they spread, so that a single row is searched across.
    const bool spreadsDown = extents.front().bottom() != extents.back().bottom();
    for (const Order order : spreadsDown ? std::array{Order::down, Order::up, Order::right, Order::left}
                                         : std::array{Order::right, Order::left, Order::down, Order::up}) {
        if (followsAll(order)) return order;
    }
    return Order::none;
}

/// Wholly before the shown area in that order, or wholly after it; neither overlaps it.
bool liesBefore(const Rect& extent, const Rect& shown, Order order) {
    switch (order) {
        case Order::down: return extent.bottom() >= shown.top();
        case Order::up: return extent.top() <= shown.bottom();
        case Order::right: return extent.right() <= shown.left();
        case Order::left: return extent.left() >= shown.right();
        case Order::none: break;
    }
    return false;
}

bool liesAfter(const Rect& extent, const Rect& shown, Order order) {
    switch (order) {
        case Order::down: return extent.top() <= shown.bottom();
        case Order::up: return extent.bottom() >= shown.top();
        case Order::right: return extent.left() >= shown.right();
        case Order::left: return extent.right() <= shown.left();
        case Order::none: break;
    }
    return false;
}

// What changed since the last frame. A change is marked on the node with the number of the frame that must
// show it, and on each of its ancestors as a change beneath them, up to one that holds that mark already.
// A frame kept by the renderer takes in the changes of one number: those made before it began drawing.

/// The number of the changes made now.
uint32_t changes = 1;
/// How many changes have been marked; a rewrite that marks one, as a window that redraws when visited
/// does, leaves the frame to a visit.
uint64_t marksMade = 0;
/// Numbers the nodes' visits in kept frames.
uint64_t keptVisits = 0;

/// Calls the function for each child that is still one when its turn comes.
void forEachChild(Node& parent, auto function) {
    for (const Ref<Node>& child : std::vector(parent.getChildren())) {
        if (child->getParent() == &parent) function(*child);
    }
}

}  // namespace

struct Node::ChildExtents {
    std::vector<Rect> rects;
    Order order = Order::none;
};

namespace {

/// The few nodes whose children's showing is watched: the rows of layouts that close up.
/// Never destroyed, since nodes may go after the statics.
std::unordered_map<const Node*, std::function<void()>>& childWatchers() {
    static auto* watchers = new std::unordered_map<const Node*, std::function<void()>>;
    return *watchers;
}

}  // namespace

Node::Node() : changedIn_(changes) {
    timers_.setPaused(true);
    actionTimer_.setPaused(true);
}

Node::Node(const Node& other)
    : Object(),
      layoutName_(other.layoutName_),
      position_(other.position_),
      anchor_(other.anchor_),
      scale_(other.scale_),
      size_(other.size_),
      rotation_(other.rotation_),
      changedIn_(changes),
      tag_(other.tag_),
      zOrder_(other.zOrder_),
      color_(other.color_),
      opacity_(other.opacity_),
      transformStale_(true),
      ignoresAnchor_(other.ignoresAnchor_),
      visible_(other.visible_),
      clipsChildren_(other.clipsChildren_) {
    timers_.setPaused(true);
    actionTimer_.setPaused(true);
}

Node::~Node() {
    if (!childWatchers().empty()) childWatchers().erase(this);
    stopAllActions();
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

// The tree

void Node::adopt(Node* child, std::optional<int> zOrder, std::optional<int> tag) {
    if (!child || !verify(!child->parent_ && child != this, "a node can have only one parent")) return;
    child->zOrder_ = zOrder.value_or(child->zOrder_);
    child->tag_ = tag.value_or(child->tag_);
    child->parent_ = this;
    insertByZOrder(child);
    drawnExtentChanged();
    markChanged();
    if (running_) child->setRunning(true);
    if (enterFinished_) child->finishEntering();
}

void Node::insertByZOrder(Ref<Node> child) {
    const auto place = std::ranges::upper_bound(children_, child->zOrder_, {}, &Node::zOrder_);
    children_.insert(place, std::move(child));
}

size_t Node::indexOf(const Node* child) const {
    return std::ranges::find(children_, child, &Ref<Node>::get) - children_.begin();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (!child || child->parent_ != this) return;
    keepUntilFrameEnd(child);
    child->setRunning(false);
    if (child->parent_ != this) return;  // It removed itself on exit.
    children_.erase(children_.begin() + indexOf(child));
    child->parent_ = nullptr;
    drawnExtentChanged();
    markChanged();
    if (cleanup == Cleanup::yes) child->cleanup();
}

void Node::removeChildByTag(int tag, Cleanup cleanup) {
    removeChild(getChildByTag(tag), cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    forEachChild(*this, [&](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(Cleanup cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::swapChildren(Node* first, Node* second) {
    if (!first || !second || first->parent_ != this || second->parent_ != this) return;
    std::swap(children_[indexOf(first)], children_[indexOf(second)]);
    drawnExtentChanged();
    markChanged();
    if (first->zOrder_ != second->zOrder_) std::ranges::stable_sort(children_, {}, &Node::zOrder_);
}

Node* Node::getChildByTag(int tag) const {
    const auto child = std::ranges::find(children_, tag, &Node::tag_);
    return child != children_.end() && tag != noTag ? child->get() : nullptr;
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder || !parent_) return;
    const Ref<Node> self = this;
    parent_->children_.erase(parent_->children_.begin() + parent_->indexOf(this));
    parent_->insertByZOrder(self);
    parent_->drawnExtentChanged();
    parent_->markChanged();
}

// Geometry. Each setter marks the node only when its value changes: a control that lays out its parts again
// puts most of them where they were.

void Node::setPosition(Point position) {
    if (std::exchange(position_, position) != position) placeChanged();
}

void Node::setAnchor(Point anchor) {
    if (std::exchange(anchor_, anchor) != anchor) placeChanged();
}

void Node::setIgnoresAnchor(bool ignores) {
    if (std::exchange(ignoresAnchor_, ignores) != ignores) placeChanged();
}

void Node::setContentSize(Size size) {
    if (std::exchange(size_, size) != size) transformChanged();
}

void Node::setScale(float x, float y) {
    if (std::exchange(scale_, Point{x, y}) != Point{x, y}) placeChanged();
}

void Node::setRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) placeChanged();
}

void Node::placeChanged() {
    transformStale_ = true;
    worldKnown_ = false;
    if (parent_) parent_->drawnExtentChanged();
    if (!visible_) return;
    ++marksMade;
    changedIn_ = changes;
    markAncestors();
}

void Node::transformChanged() {
    placeChanged();
    drawnExtentChanged();
    if (visible_) redrawnIn_ = changes;
}

void Node::drawnExtentChanged() {
    for (Node* node = this; node && node->extentKnown_; node = node->parent_) node->extentKnown_ = false;
}

const Rect& Node::getDrawnExtent() {
    if (extentKnown_) return drawnExtent_;
    const bool indexes = children_.size() >= fewestChildrenSkipped;
    if (indexes && !childExtents_) childExtents_ = std::make_unique<ChildExtents>();
    if (!indexes) childExtents_.reset();
    if (childExtents_) childExtents_->rects.clear();
    std::optional<Rect> children;
    for (const Ref<Node>& child : children_) {
        const Rect inHere = child->toParentTransform()(child->getDrawnExtent());
        if (childExtents_) childExtents_->rects.push_back(inHere);
        children = children ? children->united(inHere) : inHere;
    }
    if (childExtents_) childExtents_->order = orderOf(childExtents_->rects);
    drawnExtent_ = drawnArea(children.value_or(Rect{}));
    extentKnown_ = true;
    return drawnExtent_;
}

const Transform& Node::toParentTransform() const {
    if (!transformStale_) return transform_;
    transform_ = {.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians);
        const float cosine = std::cos(radians);
        transform_ = Transform{cosine, -sine, sine, cosine} * transform_;
    }
    const Point pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    const Point origin = position_ + ((ignoresAnchor_ ? pivot : Point{}) - transform_(pivot));
    transform_.tx = origin.x;
    transform_.ty = origin.y;
    transformStale_ = false;
    return transform_;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

void watchChildrenShown(Node& parent, std::function<void()> callback) {
    if (callback) {
        childWatchers()[&parent] = std::move(callback);
    } else {
        childWatchers().erase(&parent);
    }
}

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    if (!visible) markChanged();
    visible_ = visible;
    if (visible) markChanged();
    if (!parent_ || childWatchers().empty()) return;
    if (const auto watcher = childWatchers().find(parent_); watcher != childWatchers().end()) {
        // A copy, since the call may end the watch.
        const std::function<void()> callback = watcher->second;
        callback();
    }
}

void Node::setColor(Color color) {
    if (std::exchange(color_, color) != color) markRecoloured();
}

void Node::setOpacity(uint8_t opacity) {
    const uint8_t was = std::exchange(opacity_, opacity);
    if (was == opacity) return;
    // Quads of no opacity are not drawn at all.
    was == 0 || opacity == 0 ? markChanged() : markRecoloured();
}

void Node::markRecoloured() {
    if (!recoloursInPlace()) return markChanged();
    if (!visible_) return;
    ++marksMade;
    changedIn_ = changes;
    markAncestors();
}

void Node::setClipsChildren(bool clips) {
    if (std::exchange(clipsChildren_, clips) != clips) markChanged();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

bool Node::isHitBy(Point world) const {
    const auto covers = [world](const Node& node) {
        return Rect{{}, node.getContentSize()}.contains(node.toLocal(world));
    };
    if (!isShown() || !covers(*this)) return false;
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node->clipsChildren_ && !covers(*node)) return false;
    }
    return true;
}

// Actions

Action* Node::runAction(Ref<Action> action) {
    if (!action || !verify(action->stopped_, "an action can run on only one node at a time")) return nullptr;
    if (actions_.empty()) actionTimer_.everyFrame("", [this](float seconds) { advanceActions(seconds); });
    actions_.push_back(action);
    action->stopped_ = false;
    action->lastTick_ = scheduler().currentTick();
    action->start(this);
    return action.get();
}

void Node::advanceActions(float seconds) {
    // What moves beneath what hides it runs in the frames that come and brings none; it is where it should
    // be when it shows again.
    actionTimer_.setKeepsFramesComing("", !changedUnseen_);
    // An action's callback may start and stop others, so each turn looks for the first one still due.
    const uint64_t tick = scheduler().currentTick();
    while (running_) {
        const auto due =
            std::ranges::find_if(actions_, [&](auto& action) { return action->lastTick_ != tick; });
        if (due == actions_.end()) return;
        const Ref<Action> action = *due;
        action->lastTick_ = tick;
        action->advance(seconds);
        if (action->isDone()) stopAction(action);
    }
}

void Node::stopAction(Action* action) {
    const auto place = std::ranges::find(actions_, action, &Ref<Action>::get);
    if (place == actions_.end()) return;
    const Ref<Action> stopped = std::move(*place);
    actions_.erase(place);
    stopped->stopped_ = true;
    if (actions_.empty()) actionTimer_.cancelAll();
}

Action* Node::getActionByTag(int tag) const {
    for (const Ref<Action>& action : actions_) {
        if (action->getTag() == tag && !action->isDone()) return action.get();
    }
    return nullptr;
}

void Node::stopAllActions() {
    while (!actions_.empty()) stopAction(actions_.back());
}

int Node::runningActionCount() const {
    return static_cast<int>(std::ranges::count(actions_, false, &Action::isDone));
}

// Life cycle

void Node::setRunning(bool running) {
    shouldRun_ = running;
    if (std::exchange(enteringOrExiting_, true)) return;
    while (running_ != shouldRun_) {
        const bool entering = shouldRun_;
        entering ? onEnter() : onExit();
        if (!verify(running_ == entering, "onEnter and onExit must call their base")) break;
    }
    enteringOrExiting_ = false;
}

void Node::finishEntering() {
    if (running_ && !std::exchange(enterFinished_, true)) onEnterFinished();
}

void Node::onEnter() {
    running_ = true;
    timers_.setPaused(false);
    actionTimer_.setPaused(false);
    forEachChild(*this, [](Node& child) { child.setRunning(true); });
}

void Node::onEnterFinished() {
    forEachChild(*this, [](Node& child) { child.finishEntering(); });
}

void Node::onExit() {
    running_ = false;
    enterFinished_ = false;
    timers_.setPaused(true);
    actionTimer_.setPaused(true);
    forEachChild(*this, [](Node& child) { child.setRunning(false); });
}

void Node::cleanup() {
    stopAllActions();
    timers_.cancelAll();
    forEachChild(*this, [](Node& child) { child.cleanup(); });
}

// Drawing

// A change of a hidden node, or beneath one, shows nowhere, so it is not marked past it: the frames go on
// showing the kept frame, and the node is drawn whole once it is shown again, since showing it marks it.
// Hiding it is marked while it is still shown.
void Node::markChanged() {
    if (!visible_) return;
    ++marksMade;
    changedIn_ = changes;
    redrawnIn_ = changes;
    markAncestors();
}

void Node::drawsAnewNextFrame() {
    if (!visible_) return;
    changedIn_ = changes;
    redrawnIn_ = changes;
    markAncestors();
}

void Node::markAncestors() {
    for (Node* node = parent_; node && node->changedBelowIn_ != changes; node = node->parent_) {
        if (!node->visible_) return;
        node->changedBelowIn_ = changes;
    }
}

void Node::visitRoot(Renderer& renderer) {
    if (!renderer.keepsFrame()) return visit(renderer, {});
    // Changes made from now on, while this frame is drawn, are the next frame's.
    const uint32_t drawn = changes++;
    const Renderer::KeptFrame* kept = renderer.keptFrame();
    if (kept && kept->root == this && kept->changes + 1 == drawn) {
        const uint64_t marked = marksMade;
        const bool same = changedIn_ != drawn && changedBelowIn_ != drawn;
        if ((same || (rewriteChanged(renderer, drawn) && marksMade == marked)) &&
            renderer.drawKeptFrame(drawn))
            return;
    }
    renderer.startKeptFrame(this, drawn);
    visitKept(renderer, {});
}

// Where a frame's changes lie, from the marks, and what hides them: a frame that would change only what lies
// beneath opaque parts drawn over it would show the same picture. A change counts where it is drawn now and
// where the kept frame drew it, with all that it holds; the opaque parts hide only what lies wholly inside
// one of them, each upright on the screen.
struct Node::Hiding {
    const Renderer& renderer;
    Rect screen;
    /// The surface's pixels to a design unit, and where the design area's corner lies on the surface.
    float pixelScale = 1;
    Point viewportOrigin;
    /// Where each change would show.
    std::vector<Rect> changes;
    std::vector<Rect> opaque;
    /// Whether one of the opaque parts covers the whole screen.
    bool screenHidden = false;

    /// Beyond this many changes a frame is drawn: finding what hides them would cost as much.
    static constexpr size_t mostChanges = 32;

    static bool holds(const Rect& outer, const Rect& inner) {
        return outer.left() <= inner.left() && outer.bottom() <= inner.bottom() &&
               outer.right() >= inner.right() && outer.top() >= inner.top();
    }
    /// The first and last column and row of the surface's pixels, counted from the bottom left, whose
    /// centres lie in an area: the pixels that a quad over it fills, those on its edges included. Of an
    /// opaque part, those that it surely fills: a centre on its right or on either edge of a row is left
    /// out, as the rasteriser may leave it to the quad beyond.
    struct Pixels {
        float left, bottom, right, top;
        bool empty() const { return left > right || bottom > top; }
    };
    Pixels pixelsOf(const Rect& area, bool surely) const {
        const auto centre = [&](float at, float origin) { return at * pixelScale + origin - 0.5f; };
        const float x0 = centre(area.left(), viewportOrigin.x), x1 = centre(area.right(), viewportOrigin.x);
        const float y0 = centre(area.bottom(), viewportOrigin.y), y1 = centre(area.top(), viewportOrigin.y);
        if (!surely) return {std::ceil(x0), std::ceil(y0), std::floor(x1), std::floor(y1)};
        return {std::ceil(x0), std::floor(y0) + 1, std::ceil(x1) - 1, std::ceil(y1) - 1};
    }
    bool hides(const Rect& area) const {
        if (area.empty() || screenHidden) return true;
        const Pixels shown = pixelsOf(area, false);
        return shown.empty() || std::ranges::any_of(opaque, [&](const Rect& part) {
                   const Pixels filled = pixelsOf(part, true);
                   return filled.left <= shown.left && filled.bottom <= shown.bottom &&
                          filled.right >= shown.right && filled.top >= shown.top;
               });
    }
    /// Whether opaque parts in that area of the screen could hide a change.
    bool couldHideIn(const Rect& area) const {
        return !screenHidden &&
               std::ranges::any_of(changes, [&](const Rect& change) { return holds(area, change); });
    }
};

bool Node::wouldShowKeptFrameAgain(const Renderer& renderer, Size surface, Rect viewport, Size design,
                                   bool lookingBeneath) {
    const Renderer::KeptFrame* kept = renderer.keptFrameFor(surface, viewport, design);
    if (!kept || kept->root != this || kept->changes + 1 != changes) return false;
    if (changedIn_ != changes && changedBelowIn_ != changes) return true;
    if (!lookingBeneath) return false;
    Hiding hiding{.renderer = renderer,
                  .screen = {{}, design},
                  .pixelScale = design.empty() ? 1 : viewport.size.width / design.width,
                  .viewportOrigin = viewport.origin};
    return gatherChanges({}, hiding.screen, hiding) && !findShownChange({}, hiding.screen, hiding);
}

Rect Node::changedArea(const Transform& world, const Rect& clip, const Hiding& hiding) {
    // Where the kept frame's quads of the node lie, when it still holds them; of a node that has only moved
    // or been recoloured since, with nothing beneath it changed, they are where they will be drawn, moved as
    // the node was.
    const std::optional<Rect> drew =
        hasKeptPlace(hiding.renderer) ? hiding.renderer.keptQuadsBounds(keptFrom_, keptTo_) : std::nullopt;
    const bool onlyMoved = drew && redrawnIn_ != changes && changedBelowIn_ != changes &&
                           keptWorld_.a * keptWorld_.d != keptWorld_.b * keptWorld_.c;
    Rect now;
    if (visible_ && onlyMoved && !drew->empty()) {
        now = (world * keptWorld_.inverse())(*drew);
        // A pixel more on each side where a kind puts its quads on the pixels as it draws them, which a
        // move may take to the next pixel.
        if (holdsPixelSnapped()) {
            const float pixel = 1 / hiding.pixelScale;
            now = {now.origin - Point{pixel, pixel},
                   Size{now.size.width + 2 * pixel, now.size.height + 2 * pixel}};
        }
    } else if (visible_) {
        now = world(getDrawnExtent());
    }
    now = now.intersection(clip);
    const Rect before = drew.value_or(keptExtent_).intersection(clip);
    if (now.empty()) return before;
    return before.empty() ? now : now.united(before);
}

bool Node::holdsPixelSnapped() const {
    return snapsToPixels() ||
           std::ranges::any_of(children_, [](const Ref<Node>& child) { return child->holdsPixelSnapped(); });
}

bool Node::gatherChanges(const Transform& parent, const Rect& clip, Hiding& hiding) {
    const Transform world = parent * toParentTransform();
    if (changedIn_ == changes) {
        if (const Rect area = changedArea(world, clip, hiding); !area.empty()) hiding.changes.push_back(area);
        return hiding.changes.size() <= Hiding::mostChanges;
    }
    if (changedBelowIn_ != changes) return true;
    const Rect inside = clippedInside(world, clip);
    return std::ranges::all_of(
        children_, [&](const Ref<Node>& child) { return child->gatherChanges(world, inside, hiding); });
}

Rect Node::clippedInside(const Transform& world, const Rect& clip) const {
    return clipsChildren_ ? clip.intersection(world(Rect{{}, getContentSize()})) : clip;
}

// From the last thing drawn back, in the reverse of the drawing's order, so that the opaque parts found so
// far lie over what comes.
bool Node::findShownChange(const Transform& parent, const Rect& clip, Hiding& hiding) {
    const Transform world = parent * toParentTransform();
    // A change of the node itself redraws all that it holds. A hidden node holds one only when it was hidden
    // since the last frame.
    if (changedIn_ == changes) {
        if (!hiding.hides(changedArea(world, clip, hiding))) return true;
        changedUnseen_ = true;
        return false;
    }
    if (!visible_) return false;
    const bool marked = changedBelowIn_ == changes;
    // Only what draws over the whole of a change can hide it.
    const Rect shown = world(getDrawnExtent()).intersection(clip);
    if (!marked && !hiding.couldHideIn(shown)) return false;
    const Rect inside = clippedInside(world, clip);
    size_t index = children_.size();
    const auto findInChildren = [&](int lowestZOrder) {
        for (; index > 0 && children_[index - 1]->zOrder_ >= lowestZOrder; --index) {
            if (children_[index - 1]->findShownChange(world, inside, hiding)) return true;
        }
        return false;
    };
    if (findInChildren(0)) return true;
    for (const Rect& opaque : world.b == 0 && world.c == 0 ? opaqueParts() : OpaqueParts()) {
        if (opaque.empty()) continue;
        const Rect part = world(opaque).intersection(clip);
        hiding.screenHidden = hiding.screenHidden || Hiding::holds(part, hiding.screen);
        if (!part.empty()) hiding.opaque.push_back(part);
    }
    return findInChildren(std::numeric_limits<int>::min());
}

bool Node::rewriteChanged(Renderer& renderer, uint32_t drawn) {
    if (changedIn_ == drawn) {
        if (!hasKeptPlace(renderer) || keptFrom_ > keptTo_) return false;
        renderer.beginRewrite(keptFrom_, keptTo_);
        visitKept(renderer, keptParent_);
        return renderer.endRewrite();
    }
    // Nothing beneath a node that was hidden and still is shows.
    if (!visible_) return true;
    const uint64_t marked = marksMade;
    // A change to the list is marked on this node, so no rewrite below changes it unless it marks one.
    for (size_t index = 0; index < children_.size(); ++index) {
        Node& child = *children_[index];
        if (child.changedIn_ != drawn && child.changedBelowIn_ != drawn) continue;
        if (!child.rewriteChanged(renderer, drawn) || marksMade != marked) return false;
    }
    return true;
}

bool Node::hasKeptPlace(const Renderer& renderer) const {
    const Node* node = this;
    for (; node->parent_; node = node->parent_) {
        if (node->keptUnder_ != node->parent_->keptVisit_) return false;
    }
    return renderer.keptFrameId() != 0 && node->keptUnder_ == renderer.keptFrameId() && node->keptVisit_ != 0;
}

void Node::visitKept(Renderer& renderer, const Transform& parent) {
    const Renderer::Place start = renderer.place();
    if (!start.kept) return visit(renderer, parent);
    keptVisit_ = ++keptVisits;
    keptUnder_ = parent_ ? parent_->keptVisit_ : renderer.keptFrameId();
    keptParent_ = parent;
    visit(renderer, parent);
    keptWorld_ = worldUnder(parent);
    keptExtent_ = visible_ ? keptWorld_(getDrawnExtent()) : Rect{};
    changedUnseen_ = false;
    const Renderer::Place end = renderer.place();
    keptFrom_ = end.kept ? start.vertex : 1;
    keptTo_ = end.kept ? end.vertex : 0;
}

const Transform& Node::worldUnder(const Transform& parent) {
    if (worldKnown_ && parent == visitedParent_) return world_;
    visitedParent_ = parent;
    world_ = parent * toParentTransform();
    worldKnown_ = true;
    return world_;
}

void Node::visit(Renderer& renderer, const Transform& parent) {
    if (!visible_) return;
    // A copy: a render target's drawing may visit the node again, under another parent, from inside.
    const Transform world = worldUnder(parent);
    if (children_.empty()) return draw(renderer, world);

    const size_t firstInFront = children_.front()->zOrder_ < 0 ? visitChildren(renderer, world, 0, -1) : 0;
    draw(renderer, world);
    visitChildren(renderer, world, firstInFront, std::numeric_limits<int>::max());
}

size_t Node::nextChildShown(size_t index, const std::optional<Rect>& shown) const {
    if (!shown || !extentKnown_ || !childExtents_ || childExtents_->rects.size() != children_.size())
        return index;
    const std::vector<Rect>& extents = childExtents_->rects;
    const Order order = childExtents_->order;
    if (order != Order::none) {
        const auto before = std::ranges::partition_point(
            extents, [&](const Rect& extent) { return liesBefore(extent, *shown, order); });
        index = std::max(index, static_cast<size_t>(before - extents.begin()));
    }
    while (index < extents.size() && !extents[index].overlaps(*shown)) {
        if (liesAfter(extents[index], *shown, order)) return extents.size();
        ++index;
    }
    return index;
}

size_t Node::visitChildren(Renderer& renderer, const Transform& world, size_t index, int lastZOrder) {
    const bool clips = clipsChildren_;
    if (clips) renderer.pushClip(world(Rect{{}, getContentSize()}));
    // What lies outside the clip cannot show, so a long list inside a scroll view costs what its visible
    // part does. The clip is brought into this node's coordinates, as the box around it when turned.
    std::optional<Rect> shown;
    if (const Rect* clip = renderer.getClipArea(); clip && children_.size() >= fewestChildrenSkipped) {
        getDrawnExtent();
        shown = world.inverse()(*clip);
    }
    while ((index = nextChildShown(index, shown)) < children_.size() &&
           children_[index]->zOrder_ <= lastZOrder) {
        Node* child = children_[index];
        child->visitKept(renderer, world);
        // The visit may have changed the list; if the child has left, its successor is in its place.
        if (index < children_.size() && children_[index] == child) {
            ++index;
        } else if (child->parent_ == this) {
            index = indexOf(child) + 1;
        }
    }
    if (clips) renderer.popClip();
    return index;
}

}  // namespace engine
