#include "Game/ui/view/Vey_GlobelModalDlgMsgQueue.h"

#include "Game/ui/view/MainSceneLayer.h"

void Vey_GlobelModalDlgMsgQueue::addMsgWndQueue(const std::vector<Ref<Zan_LayerWindow>>& windows) {
    for (const auto& window : windows) {
        if (!window) return;
        addMsgWnd(window);
    }
}

void Vey_GlobelModalDlgMsgQueue::insertAtIndex(Ref<Zan_LayerWindow> window, size_t index) {
    if (window && index <= windows_.size()) windows_.insert(windows_.begin() + index, std::move(window));
}

void Vey_GlobelModalDlgMsgQueue::popFront() {
    Scene* scene = engine::runningScene();
    if (windows_.empty() || !scene) return;
    const Ref<Zan_LayerWindow> window = std::move(windows_.front());
    windows_.pop_front();
    // A box of the message facade that waited here is the player's to answer: the next toast, wait or box
    // does not take it away, or what is queued behind it would wait for an answer that never comes.
    if (window->getTag() == Tag::messageBox) window->setTag(Tag::keptBox);
    scene->addChild(window, MainSceneLayer::running() ? ZOrder::modalDialog : ZOrder::message);
}
