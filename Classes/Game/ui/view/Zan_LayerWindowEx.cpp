/*
 * Queues a child layer or a transition and swaps it in when the window is visited, after the
 * redraw and before the drawing. With no tick running, that visit is also where a dirty window
 * redraws. One request is held at a time, and others are dropped until the swap.
 */
#include "Game/ui/view/Zan_LayerWindowEx.h"

#include "Game/ui/view/Zan_LayerWindowTransition.h"

Zan_LayerWindowEx::Zan_LayerWindowEx() {
    logInfo("Zan_LayerWindowEx create!");
}

Zan_LayerWindowEx::~Zan_LayerWindowEx() {
    logInfo("Zan_LayerWindowEx destroy!");
}

void Zan_LayerWindowEx::init() {
    if (!layoutFile_.empty()) loadLayout(layoutFile_);
    onInitDidFinish();
}

void Zan_LayerWindowEx::onEnter() {
    enterAsPlainLayer();
    timelines()->setOnComplete(guarded(this, &Zan_LayerWindowEx::onAnimationComplette));
    dirty();
}

void Zan_LayerWindowEx::onExit() {
    Zan_LayerWindow::onExit();
    onRelease();
}

void Zan_LayerWindowEx::onRelease() {
    timelines()->setOnComplete({});
}

void Zan_LayerWindowEx::playCcbAnimation(std::string_view name) {
    if (!name.empty()) timelines()->play(name);
}

void Zan_LayerWindowEx::visit(engine::Renderer& renderer, const engine::Transform& parent) {
    redrawIfDirty();
    if (const Ref<Layer> next = std::exchange(pendingLayer_, nullptr)) {
        // The old layer goes first: a transition lets go of its children as it exits, so the
        // incoming layer has no parent left when it is added here.
        removeChild(std::exchange(currentLayer_, next));
        addChild(next);
    }
    Zan_LayerWindow::visit(renderer, parent);
}

bool Zan_LayerWindowEx::canQueue(const Layer* layer, std::source_location where) const {
    verify(layer != currentLayer_, "suggest layer different to m_pCurrentLayer! ", where);
    return layer && !pendingLayer_;
}

void Zan_LayerWindowEx::replaceChildLayer(Ref<Layer> layer) {
    if (!canQueue(layer)) return;
    pendingLayer_ = std::move(layer);
    markChanged();
}

void Zan_LayerWindowEx::replaceTransitionLayer(Ref<Zan_LayerWindowTransition> transition) {
    if (!canQueue(transition)) return;
    // The current layer cannot change before the swap, since further requests are refused.
    transition->setPreLayerAndParent(currentLayer_, this);
    pendingLayer_ = transition;
    markChanged();
}
