/*
 * Holds windows in a map under their names and passes calls on to them. CloseWnd only takes a
 * window out of its parent, so it stays registered and can be opened again; ReleaseWnd is what
 * gives up the map's reference.
 */
#include "Game/ui/developer/GameWndManager.h"

#include "Common/Lookup.h"

void GameWndManager::RegisterWnd(std::string name, Ref<Zan_LayerWindowEx> window) {
    // Must come first, since emplace leaves an existing entry as it is. With a null window, this
    // release is all that happens.
    ReleaseWnd(name);
    if (window) windows_.emplace(std::move(name), std::move(window));
}

Zan_LayerWindowEx* GameWndManager::QueryWnd(std::string_view name) const {
    const auto* window = valueAt(windows_, name);
    return window ? window->get() : nullptr;
}

void GameWndManager::OpenWnd(std::string_view name, Node& parent) {
    const Ref<Node> window = QueryWnd(name);
    if (window && !window->getParent()) parent.addChild(window);
}

void GameWndManager::CloseWnd(std::string_view name) {
    if (Node* window = QueryWnd(name)) window->removeFromParent();
}

void GameWndManager::SwapWnd(std::string_view name, Node& parent) {
    const Node* window = QueryWnd(name);
    window && window->getParent() ? CloseWnd(name) : OpenWnd(name, parent);
}

void GameWndManager::DirtyWnd(std::string_view name) {
    if (Zan_LayerWindowEx* window = QueryWnd(name)) window->dirty();
}

void GameWndManager::SendLocalMessage(std::string_view name, int message, engine::Object* argument) {
    if (Zan_LayerWindowEx* window = QueryWnd(name)) window->onMessage(message, argument);
}

void GameWndManager::ReleaseWnd(std::string_view name) {
    const auto found = windows_.find(name);
    if (found == windows_.end()) return;
    // The name may be a view of the map's own key, as when ReleaseAll calls. That key dies with
    // the extracted entry on this line, so the name must not be read below it.
    const Ref<Node> window = windows_.extract(found).mapped();
    window->removeFromParent();
    engine::keepUntilFrameEnd(window);
}

void GameWndManager::ReleaseAll() {
    while (!windows_.empty()) ReleaseWnd(windows_.begin()->first);
}
