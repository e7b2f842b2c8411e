/*
 * Keeps a layer's registration with the touch dispatcher in step with its running state, its
 * enabled flag and its priority. Layers and scenes both start at the design size.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {
namespace {

void fillWindow(Node& node) {
    node.setIgnoresAnchor(true);
    node.setAnchor({0.5f, 0.5f});
    node.setContentSize(windowSize());
}

}  // namespace

Layer::Layer() {
    fillWindow(*this);
}

Layer::~Layer() {
    if (touchEnabled_ && isRunning()) touchDispatcher().remove(this);
}

void Layer::setTouchEnabled(bool enabled) {
    // The flag is stored even when not running; onEnter then registers the layer.
    if (std::exchange(touchEnabled_, enabled) == enabled || !isRunning()) return;
    enabled ? touchDispatcher().add(this) : touchDispatcher().remove(this);
}

void Layer::setTouchPriority(int priority) {
    if (std::exchange(touchPriority_, priority) == priority) return;
    // When not registered, the new number just waits for the next add.
    if (touchEnabled_ && isRunning()) touchDispatcher().add(this);
}

void Layer::onEnter() {
    // Before the children, which thereby come first among equals.
    if (touchEnabled_) touchDispatcher().add(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) touchDispatcher().remove(this);
    Node::onExit();
}

Scene::Scene() {
    fillWindow(*this);
}

}  // namespace engine
