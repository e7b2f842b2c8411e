// A clipped view onto a larger container, which a finger or the wheel moves.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

enum class ScrollDirection { horizontal, vertical, both };

/// The node's own size is that of the view, and the container's size is what can be scrolled through.
/// The offset is the container's position: (0, 0) shows its bottom left corner.
class ScrollView : public Layer {
public:
    explicit ScrollView(Size viewSize = {}, ScrollDirection direction = ScrollDirection::both);

    /// Whether a touch on the node lies in a scroll view and has gone too far to be a tap.
    static bool isDrag(const Node& touched, const Touch& touch);

    /// What scrolls goes into the container, not into the view.
    Node* getContainer() const { return container_; }
    void setContainer(Ref<Node> container);
    ScrollDirection getDirection() const { return direction_; }
    void setDirection(ScrollDirection direction) { direction_ = direction; }
    /// Whether a drag may pull the content past its ends, from where it springs back.
    void setBounces(bool bounces) { bounces_ = bounces; }
    /// How much of the finger's travel past the ends the content follows: a little by default, so that
    /// a list resists; 1 for a pager that is all overscroll and measures the pull itself.
    void setOverscrollGive(float give) { overscrollGive_ = give; }

    Point getOffset() const { return container_->getPosition(); }
    /// Moves there at once or over some seconds. An offset past the ends is kept only if the view bounces.
    void setOffset(Point offset, float seconds = 0);
    /// The offset that shows the top right corner, and the one that shows the bottom left. Content
    /// smaller than the view rests at the top left.
    Point minOffset() const;
    Point maxOffset() const;
    Point clampOffset(Point offset) const;
    void scrollToTop() { setOffset({getOffset().x, minOffset().y}); }

    /// A finger is moving the content.
    bool isDragging() const { return dragging_; }
    /// The content glides, springs back or follows a timed offset.
    bool isMoving() const { return motion_ != Motion::none; }
    /// How far the finger's last move took the content; zero once the finger has rested.
    Point getScrollDistance() const { return scrollDistance_; }
    /// Ends the deceleration, or any other motion, where it is.
    void stopMoving();

    /// Called whenever the offset changes, and once after every release, even at rest.
    void setOnScroll(std::function<void()> callback) { onScroll_ = std::move(callback); }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Point location, float notches) override;
    bool onDescendantTouchBegan(const Touch& touch) override;
    void onExit() override;

protected:
    /// The offset has changed; runs ahead of the scroll callback.
    virtual void onScrolled() {}
    /// A touch ended without having become a drag, and nothing inside the view swallowed it.
    virtual void onTapped(Point /*world*/) {}
    /// The finger has left and the content has begun to glide; runs ahead of the scroll callback.
    virtual void onReleased(bool /*dragged*/) {}

private:
    enum class Motion { none, gliding, timed };

    bool beginsDrag(const Touch& touch);
    void trackVelocity();
    void endDrag();
    void letGo();
    void notifyScroll();
    void startMotion(Motion motion);
    void glide(float seconds);
    void followTimedOffset(float seconds);
    void moveTo(Point offset);
    Size scrolledSize() const { return container_->getBounds().size; }
    Point alongAxes(Point distance) const;

    Ref<Node> container_;
    std::function<void()> onScroll_;
    ScrollDirection direction_;
    Motion motion_ = Motion::none;
    std::optional<int> finger_;
    Point scrollDistance_;
    Point velocity_;
    struct {
        Point from;
        Point to;
        float seconds = 0;
        float elapsed = 0;
    } timed_;
    bool bounces_ = true;
    float overscrollGive_ = 0.4f;
    bool dragging_ = false;
    bool mayTap_ = false;
};

}  // namespace engine
