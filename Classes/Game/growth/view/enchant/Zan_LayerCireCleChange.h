// A carousel: nodes on an ellipse seen at a slant, which a swipe turns by whole positions. The one in front
// is the choice.
#pragma once

#include "Common/Engine.h"
#include "engine/scene/Layer.h"

/// One place on the ring, with its node's middle at its position.
class Zan_CirlreCell : public Node {
public:
    float getAngle() const { return angle_; }
    void setAngle(float radians) { angle_ = radians; }
    Node* getContainer() const { return container_; }
    void setContainer(const Ref<Node>& node);

private:
    Ref<Node> container_;
    float angle_ = 0;
};

/// As large as the ellipse and one cell together; its position is its bottom left corner.
class Zan_LayerCireCleChange : public Layer {
public:
    using Callback = std::function<void(Node* chosen)>;

    /// The node at `startIndex` is in front, and the next to its right.
    Zan_LayerCireCleChange(Size ellipse, Size cell, int startIndex, const std::vector<Ref<Node>>& nodes);

    /// Runs after each turn. Pass it through `guarded(this, ...)`.
    void setCallBack(Callback onChosen) { onChosen_ = std::move(onChosen); }
    /// Null without nodes.
    Node* getChoose() const { return front_ ? front_->getContainer() : nullptr; }
    /// Turns by one position the way that a swipe of this width would, unless a turn is under way.
    void moveDis(float distance);
    /// A turn or a fling is under way: the node in front is not yet the one that will be chosen.
    bool isTurning() { return direction_ != 0 || timers().isScheduled("deaccelerateScrolling"); }

    void setIsSwallowsTouches(bool swallows) { setSwallowsTouches(swallows); }
    /// Frames per turn.
    int getSpeed() const { return speed_; }
    void setSpeed(int frames) { speed_ = std::max(1, frames); }
    /// Half the ellipse's height.
    float getCirleb() const { return radii_.y; }
    void setCirleb(float radius) { radii_.y = radius; }
    /// How far above the layer the cells are still drawn.
    float getAddHieght() const { return addedHeight_; }
    void setAddHieght(float height) {
        addedHeight_ = height;
        markChanged();
    }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;

private:
    void placeCells();
    void changeTick();
    void changeOver();
    void deaccelerateScrolling();

    std::vector<Zan_CirlreCell*> cells_;
    Zan_CirlreCell* front_ = nullptr;
    Callback onChosen_;
    Point radii_;
    float addedHeight_ = 0;
    int speed_ = 20;

    /// Of the turn under way: 1 while the angles grow, -1 while they shrink, else 0.
    float direction_ = 0;
    int framesTurned_ = 0;

    std::vector<int> fingers_;
    float lastX_ = 0;
    float velocity_ = 0;
    /// One finger is down, and no second one has joined it.
    bool touching_ = false;
    bool dragging_ = false;
};
