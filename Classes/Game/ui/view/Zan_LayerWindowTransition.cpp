/*
 * Holds two layers as children while a subclass animates them, then queues the incoming one with
 * the owner to take this node's own place.
 */
#include "Game/ui/view/Zan_LayerWindowTransition.h"

#include "Game/ui/view/Zan_LayerWindowEx.h"
#include "engine/actions/Actions.h"

using namespace engine::actions;

Zan_LayerWindowTransition::Zan_LayerWindowTransition(float seconds, Ref<Layer> incoming)
    : seconds_(seconds), incoming_(std::move(incoming)) {}

void Zan_LayerWindowTransition::setPreLayerAndParent(Ref<Layer> outgoing, Zan_LayerWindowEx* owner) {
    outgoing_ = std::move(outgoing);
    owner_ = owner;
}

void Zan_LayerWindowTransition::onEnter() {
    Layer::onEnter();
    addChild(incoming_);
    addChild(outgoing_);
}

void Zan_LayerWindowTransition::onExit() {
    Layer::onExit();
    // The removal below skips cleanup, so a slide cut short is stopped here.
    for (const Ref<Node>& layer : getChildren()) layer->stopAllActions();
    removeAllChildren(engine::Cleanup::no);
}

void Zan_LayerWindowTransition::transComplete() {
    if (owner_) owner_->replaceChildLayer(incoming_);
    removeChild(std::exchange(outgoing_, nullptr));
}

void Zan_LayerWindowTransitionMoveInL::onEnter() {
    Zan_LayerWindowTransition::onEnter();
    // With an owner 640 wide and a goal at x 0, the incoming layer slides from -640 to 0 and the
    // outgoing one moves 640 to the right.
    const Point across{owner_ ? owner_->getContentSize().width : 0, 0};
    incoming_->setPosition(goal_ - across);
    incoming_->runAction(sequence(moveTo(seconds_, goal_), call([this] { transComplete(); })));
    if (outgoing_) outgoing_->runAction(moveBy(seconds_, across));
}
