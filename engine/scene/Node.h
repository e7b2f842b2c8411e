// A node of the scene graph: a place, a size, children, actions and timers.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Timers.h"

namespace engine {

class Action;
class Renderer;

/// Whether a removed node's actions and timers end, or only pause until it is added again.
enum class Cleanup { no, yes };

class Node : public Object {
public:
    Node();
    /// The place, size, looks, tag, z-order and layout name of the other node; none of its tree, actions,
    /// timers or attachment. For copyAlone.
    explicit Node(const Node& other);
    ~Node() override;

    /// A node of the same kind in the same state, but alone: no parent, children, actions, timers or
    /// attachment. Null for a kind that does not say that it copies so, and for any kind derived from one
    /// that does: a layout made of such nodes is built once and copied at every later opening.
    virtual Ref<Node> copyAlone() const { return copyIfExactly(*this); }

    // The tree. Children draw by z-order, then in list order. A removed node lives to the end of the
    // frame, so it may remove itself from inside any of its callbacks.

    /// Returns the child. Null is ignored; z-order and tag stay as they are unless given.
    template <class T>
    T* addChild(const Ref<T>& child, std::optional<int> zOrder = {}, std::optional<int> tag = {}) {
        adopt(child.get(), zOrder, tag);
        return child.get();
    }
    void removeChild(Node* child, Cleanup cleanup = Cleanup::yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::yes);
    void removeFromParent(Cleanup cleanup = Cleanup::yes);
    /// Exchanges two children's places in the list.
    void swapChildren(Node* first, Node* second);

    Node* getParent() const { return parent_; }
    /// In drawing order. Copy it before a loop that adds or removes children.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    /// The first direct child with the tag.
    Node* getChildByTag(int tag) const;
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    /// The nearest ancestor that is a T.
    template <class T>
    T* findAncestor() const {
        for (Node* node = parent_; node; node = node->parent_) {
            if (auto* match = dynamic_cast<T*>(node)) return match;
        }
        return nullptr;
    }

    static constexpr int noTag = INT32_MIN;
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// What its layout file calls it, if anything.
    const std::string& getLayoutName() const { return layoutName_; }
    void setLayoutName(std::string name) { layoutName_ = std::move(name); }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    /// An object that lives as long as the node; the root of a layout keeps its timelines here.
    Object* getAttachment() const { return attachment_; }
    void setAttachment(Ref<Object> attachment) { attachment_ = std::move(attachment); }

    // Geometry. The position is where the anchor (a fraction of the size) lies in the parent.

    Point getPosition() const { return position_; }
    void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }
    Point getAnchor() const { return anchor_; }
    void setAnchor(Point anchor);
    /// When set, the position is the bottom left corner and the anchor only the pivot.
    void setIgnoresAnchor(bool ignores);
    bool ignoresAnchor() const { return ignoresAnchor_; }
    virtual Size getContentSize() const { return size_; }
    virtual void setContentSize(Size size);
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y);
    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees);

    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Point toWorld(Point local) const { return toWorldTransform()(local); }
    Point toLocal(Point world) const { return toWorldTransform().inverse()(world); }
    /// The node's own rectangle in its parent's coordinates, and in the world's.
    Rect getBounds() const { return toParentTransform()(Rect{{}, getContentSize()}); }
    Rect getWorldBounds() const { return toWorldTransform()(Rect{{}, getContentSize()}); }

    // Looks. Colour and opacity do not pass to the children.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);
    /// Visible, with every ancestor.
    bool isShown() const;
    Color getColor() const { return color_; }
    virtual void setColor(Color color);
    uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(uint8_t opacity);
    /// Children are drawn, and take touches, only inside the node's rectangle. Clips nest.
    void setClipsChildren(bool clips);
    bool clipsChildren() const { return clipsChildren_; }
    /// Whether a world point lies in the rectangle of this shown node and no ancestor clips it away.
    bool isHitBy(Point world) const;

    // Actions and timers wait until the node enters, and pause when it exits.

    /// Returns the action.
    Action* runAction(Ref<Action> action);
    Action* getActionByTag(int tag) const;
    void stopAllActions();
    int runningActionCount() const;
    Timers& timers() { return timers_; }

    // Life cycle. An override calls its base.

    bool isRunning() const { return running_; }
    virtual void onEnter();
    /// After onEnter, once a scene transition has ended.
    virtual void onEnterFinished();
    virtual void onExit();
    /// Ends the actions and timers of the node and its descendants.
    virtual void cleanup();

    /// Draws the node and its children; `parent` maps the parent's coordinates to the world's. Of a
    /// node with many children, those whose drawing lies wholly outside the clip are skipped.
    virtual void visit(Renderer& renderer, const Transform& parent);
    /// Draws the tree of which this node is the root. A renderer that keeps its frames draws the last
    /// frame again when nothing in the tree changed since, rewrites in place the quads of the parts that
    /// changed when they fit where the old ones were, and otherwise visits the tree.
    void visitRoot(Renderer& renderer);
    /// Whether visitRoot, in a frame on the screen of that size and design, would show what the renderer's
    /// kept frame shows: it showed this tree, and nothing in the tree has changed since but what lies, where
    /// it is and where that frame drew it, wholly beneath opaque parts drawn over it (a window's backdrop, a
    /// dialog's board), when `lookingBeneath`. Such changes stay marked until a frame is drawn, and bring no
    /// frames of their own.
    bool wouldShowKeptFrameAgain(const Renderer& renderer, Size surface, Rect viewport, Size design,
                                 bool lookingBeneath);
    /// The node and its descendants draw anew in the next frame (a hidden node's, once it is shown). Every
    /// setter that changes how a node looks calls it; a kind that draws from anything else, or that does work
    /// when it is visited, calls it when that changes.
    void markChanged();

    /// Where the node and its descendants may draw, in its own coordinates; kept until one of them
    /// changes. It may be larger than what is drawn, never smaller.
    const Rect& getDrawnExtent();

protected:
    /// A copy by T's copy constructor if the node is exactly a T, else null; what copyAlone answers for T.
    template <class T>
    static Ref<Node> copyIfExactly(const T& node) {
        if (typeid(node) != typeid(T)) return nullptr;
        return make<T>(node);
    }

    /// Draws the node itself, after its children of negative z-order.
    virtual void draw(Renderer&, const Transform& /*world*/) {}
    /// Where the node's own drawing and, as given, its children's may lie, in its coordinates. A kind
    /// that draws outside its content rectangle, or moves its children as it draws them, widens it.
    virtual Rect drawnArea(const Rect& children) const { return children.united({{}, size_}); }
    /// Parts of the content rectangle, in the node's coordinates, that its own drawing paints with no
    /// see-through pixel, and so hide whatever was drawn before them there; they may overlap, and an empty
    /// one is none. None by default.
    using OpaqueParts = std::array<Rect, 2>;
    virtual OpaqueParts opaqueParts() const { return {}; }
    /// Whether a new colour or opacity, at any opacity but none, only recolours the quads that the node drew,
    /// where they lie. Not so of a kind that mixes its opacity with another's, whose quads may come and go.
    virtual bool recoloursInPlace() const { return true; }
    /// Whether the kind puts its quads on whole pixels as it draws them, so that they may lie up to a pixel
    /// away from where its place alone would put them.
    virtual bool snapsToPixels() const { return false; }
    /// Whatever reaches no farther than this may draw anywhere.
    static constexpr Rect everywhere{{-1e9f, -1e9f}, {2e9f, 2e9f}};
    /// For a kind whose drawing follows what it does not own, such as another node's picture: called as
    /// it draws, it has the next frame draw it anew as well.
    void drawsAnewNextFrame();
    /// The drawn extent of this node, and so of its ancestors, must be found again: every change of the
    /// tree or of a size calls it; a kind whose drawnArea follows anything else calls it when that changes.
    void drawnExtentChanged();

private:
    friend class SceneStack;

    void adopt(Node* child, std::optional<int> zOrder, std::optional<int> tag);
    void insertByZOrder(Ref<Node> child);
    size_t indexOf(const Node* child) const;
    /// Visits the children from `index` on whose z-order is at most `lastZOrder`; returns where it stopped.
    size_t visitChildren(Renderer& renderer, const Transform& world, size_t index, int lastZOrder);
    void transformChanged();
    /// Its place in the parent changed, which changes the parent's drawn extent but not its own.
    void placeChanged();
    /// Marks the ancestors as holding a change.
    void markAncestors();
    /// Marks the node for a new colour or opacity, which draws its quads again where they were.
    void markRecoloured();
    /// Rewrites the quads of the changed parts of this tree in the renderer's kept frame; false when one
    /// of them does not fit.
    bool rewriteChanged(Renderer& renderer, uint32_t drawn);
    /// Whether the place kept for the node still holds its quads: it was noted in the kept frame, and
    /// again under each ancestor's last visit there.
    bool hasKeptPlace(const Renderer& renderer) const;
    /// Visits the node as a child or root of a kept frame, and notes where its quads lie there and the
    /// transform that it was visited under.
    void visitKept(Renderer& renderer, const Transform& parent);
    /// What the changes of a frame are, and what hides them. See Node.cpp.
    struct Hiding;
    /// Where the change of the node shows on the screen if nothing hides it: where it is drawn now, under
    /// that world transform, and where the kept frame drew it, inside the clip; to the pixel where the kept
    /// frame holds its quads, and, for a node that has only moved, where those quads go.
    Rect changedArea(const Transform& world, const Rect& clip, const Hiding& hiding);
    /// Whether the node or one of its descendants snaps to pixels.
    bool holdsPixelSnapped() const;
    /// Notes where the changes of this tree, under that parent transform and inside that clip, lie; false
    /// when there are too many to follow.
    bool gatherChanges(const Transform& parent, const Rect& clip, Hiding& hiding);
    /// The part of the clip, in the world, where the children show.
    Rect clippedInside(const Transform& world, const Rect& clip) const;
    /// Searches the drawing of this node and its descendants, under that parent transform and inside that
    /// clip, from the last thing drawn back: answers whether it found a change that nothing drawn after it
    /// hides.
    bool findShownChange(const Transform& parent, const Rect& clip, Hiding& hiding);
    /// Those from `index` on that lie in the world rectangle, or all if the extents changed meanwhile.
    size_t nextChildShown(size_t index, const std::optional<Rect>& shown) const;
    /// The world transform under that parent transform, kept from the last visit while neither changes.
    const Transform& worldUnder(const Transform& parent);
    /// Enters or exits. A change asked for inside onEnter or onExit follows when that call returns.
    void setRunning(bool running);
    void finishEntering();
    void advanceActions(float seconds);
    void stopAction(Action* action);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    std::vector<Ref<Action>> actions_;
    Ref<Object> attachment_;
    Timers timers_;
    std::string layoutName_;
    Timers actionTimer_;
    Point position_;
    Point anchor_;
    Point scale_{1, 1};
    Size size_;
    float rotation_ = 0;
    mutable Transform transform_;
    Transform visitedParent_;
    Transform world_;
    Rect drawnExtent_;
    /// For a node with many children: the drawn extent of each, in this node's coordinates.
    struct ChildExtents;
    std::unique_ptr<ChildExtents> childExtents_;
    /// The transform that the node was last visited under in a kept frame, and where its quads lie there;
    /// from after to when they were not kept.
    Transform keptParent_;
    uint32_t keptFrom_ = 1;
    uint32_t keptTo_ = 0;
    /// A number for that visit, and the parent's for the visit that it was part of (the kept frame's for a
    /// root).
    uint64_t keptVisit_ = 0;
    uint64_t keptUnder_ = 0;
    /// The number of the changes (see Node.cpp) in which the node itself, or something beneath it, last
    /// changed.
    uint32_t changedIn_ = 0;
    uint32_t changedBelowIn_ = 0;
    /// Where the node and its descendants were drawn in the kept frame, in the world, and the world
    /// transform that it was drawn under there.
    Rect keptExtent_;
    Transform keptWorld_;
    /// The number of the changes in which the node's own drawing last changed, beyond its place in the
    /// parent.
    uint32_t redrawnIn_ = 0;
    int tag_ = noTag;
    int zOrder_ = 0;
    Color color_;
    uint8_t opacity_ = 255;
    mutable bool transformStale_ = false;
    /// Whether world_ was made under visitedParent_ from the current transform.
    bool worldKnown_ = false;
    /// Whether drawnExtent_ and childExtents_ hold. While a node's do, so do its descendants'.
    bool extentKnown_ = false;
    bool ignoresAnchor_ = false;
    bool visible_ = true;
    bool clipsChildren_ = false;
    bool running_ = false;
    bool shouldRun_ = false;
    bool enteringOrExiting_ = false;
    bool enterFinished_ = false;
    /// Whether the last change of the node that a frame did not draw lay wholly beneath what hid it; its
    /// actions then bring no frames until it is drawn again.
    bool changedUnseen_ = false;
};

}  // namespace engine
