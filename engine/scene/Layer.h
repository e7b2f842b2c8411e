// A node that can take touches. It starts as large as the window and ignores its anchor for position.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// One finger. Points are in world (design) coordinates.
struct Touch {
    int id = 0;
    Point location;
    Point previous;
    Point start;
};

/// Touches go to the running, touch-enabled layers by priority, lowest number first, and among
/// equals to the one that registered last, unless it is drawn beneath a layer of its priority that keeps
/// touches from what lies beneath it. A layer that claims a touch gets the rest of it.
class Layer : public Node {
public:
    Layer();
    ~Layer() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);
    int getTouchPriority() const { return touchPriority_; }
    void setTouchPriority(int priority);
    /// Whether a touch that this layer claims is kept from the layers after it.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// Answers whether the layer claims the touch.
    virtual bool onTouchBegan(const Touch&) { return false; }
    /// Whether a touch at the world point reaches nothing drawn beneath this layer: a pop-up's shield, a
    /// box that claims every touch. What listens at its priority beneath it then hears nothing of the
    /// touch, even when it began listening later.
    virtual bool keepsTouchesFromBeneath(Point /*location*/) const { return false; }
    /// A layer inside this one has swallowed the touch; answers whether this one claims it all the same.
    virtual bool onDescendantTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    /// The mouse wheel turned over a world point; answers whether the layer used it.
    virtual bool onWheel(Point /*location*/, float /*notches*/) { return false; }

    void onEnter() override;
    void onExit() override;

private:
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
    bool swallowsTouches_ = true;
};

/// The root of what is on the screen.
class Scene : public Node {
public:
    Scene();
};

}  // namespace engine
