// Something a node does over time. Actions.h has the ready-made ones.
#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// An action runs on one node at a time, from the frame after Node::runAction on.
class Action : public Object {
public:
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// Already true inside the action's last call.
    virtual bool isDone() const = 0;
    /// A new action that undoes this one, or null when it has no opposite.
    virtual Ref<Action> reversed() const { return nullptr; }

    // For the node, and for actions made of other actions.

    /// Starts over on the node. `outer` is the action that this one is a step of.
    void start(Node* target, const Action* outer = nullptr);
    /// Uses up to `seconds` and returns what is left of them.
    virtual float advance(float seconds) = 0;
    /// Whether it takes no time.
    virtual bool isInstant() const { return false; }

protected:
    Node* getTarget() const { return target_; }
    /// Whether the node has stopped this action, or the one it is a step of.
    bool isStopped() const { return outer_ ? outer_->isStopped() : stopped_; }
    virtual void onStart() {}

private:
    friend class Node;

    Node* target_ = nullptr;
    const Action* outer_ = nullptr;
    uint64_t lastTick_ = 0;
    int tag_ = Node::noTag;
    bool stopped_ = true;
};

/// The base of actions with a fixed length: override update, and begin to note where things start.
class IntervalAction : public Action {
public:
    /// Maps the share of the time that has passed to the share of the way; keeps 0 and 1 in place.
    using Curve = std::function<float(float)>;

    explicit IntervalAction(float seconds) : duration_(seconds) {}

    float getDuration() const { return duration_; }
    void setCurve(Curve curve) { curve_ = std::move(curve); }

    bool isDone() const final { return done_; }
    Ref<Action> reversed() const final;
    float advance(float seconds) final;

protected:
    virtual void begin() {}
    /// `progress` goes from 0 to 1; the last call has exactly 1.
    virtual void update(float progress) = 0;
    /// The action that undoes this one, before any curve.
    virtual Ref<IntervalAction> opposite() const { return nullptr; }

private:
    void onStart() final;

    Curve curve_;
    float duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

/// Runs another action faster or slower.
class Speed : public Action {
public:
    Speed(Ref<Action> inner, float factor) : inner_(std::move(inner)), factor_(factor) {}

    bool isDone() const override { return inner_->isDone(); }
    Ref<Action> reversed() const override;
    float advance(float seconds) override;

private:
    void onStart() override { inner_->start(getTarget(), this); }

    Ref<Action> inner_;
    float factor_;
};

}  // namespace engine
