/*
 * Takes touches for a group of items and hands them to the one found under the finger. That item
 * is held until its touch ends or is cancelled; disabling the menu or leaving the scene also
 * cancels it.
 */
#include "engine/controls/Menu.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

/// The topmost enabled item at a point. What lies in another layer is that layer's business.
MenuItem* itemAt(const Node& parent, Point world) {
    MenuItem* found = nullptr;
    int foundZOrder = 0;
    for (const Ref<Node>& child : parent.getChildren()) {
        // On equal order the later child wins.
        if (found && child->getZOrder() < foundZOrder) continue;
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && !(item->isEnabled() && item->isHitBy(world))) continue;
        if (!dynamic_cast<Layer*>(child.get())) item = itemAt(*child, world);
        if (!item) continue;
        found = item;
        // The order of the child counts, even when the item lies deeper inside it, because
        // siblings compete at this level.
        foundZOrder = child->getZOrder();
    }
    return found;
}

}  // namespace

Menu::Menu() {
    setPosition(windowSize().center());
    setTouchEnabled(true);
}

void Menu::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) letGo();
}

bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = enabled_ ? itemAt(*this, touch.location) : nullptr;
    if (!item) return false;
    if (!held_ && item->onTouchBegan(touch)) {
        held_ = item;
        touch_ = touch;
    }
    // The touch is claimed even if it presses nothing, as when another item is already held.
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (held_) held_->onTouchMoved(touch);
}

void Menu::onTouchEnded(const Touch& touch) {
    if (touch.id != touch_.id) return;
    // held_ is cleared before the item reacts, so if its action disables or removes the menu,
    // letGo() finds nothing to cancel.
    if (MenuItem* item = std::exchange(held_, nullptr)) item->onTouchEnded(touch);
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (touch.id == touch_.id) letGo();
}

void Menu::onExit() {
    letGo();
    Layer::onExit();
}

void Menu::letGo() {
    if (MenuItem* item = std::exchange(held_, nullptr)) item->onTouchCancelled(touch_);
}

}  // namespace engine
