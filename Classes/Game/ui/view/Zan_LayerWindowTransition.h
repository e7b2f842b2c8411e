// Stands in as the child layer of a Zan_LayerWindowEx while one layer gives way to the next.
#pragma once

#include "Common/Engine.h"
#include "engine/scene/Layer.h"

class Zan_LayerWindowEx;

/// Shows both layers; a subclass animates them on entering and ends with transComplete.
class Zan_LayerWindowTransition : public Layer {
public:
    Zan_LayerWindowTransition(float seconds, Ref<Layer> incoming);

    void setPreLayerAndParent(Ref<Layer> outgoing, Zan_LayerWindowEx* owner);

    void onEnter() override;
    void onExit() override;

protected:
    void transComplete();

    float seconds_;
    Ref<Layer> incoming_;
    /// Null when the owner had no child layer.
    Ref<Layer> outgoing_;
    Weak<Zan_LayerWindowEx> owner_;
};

/// The new layer comes in from the left and pushes the old one out.
class Zan_LayerWindowTransitionMoveInL : public Zan_LayerWindowTransition {
public:
    using Zan_LayerWindowTransition::Zan_LayerWindowTransition;

    void onEnter() override;

private:
    /// Where the incoming layer ends up, also when the slide is interrupted and starts over.
    Point goal_ = incoming_->getPosition();
};
