/*
 * Shows one of up to three images according to the item's state and keeps them centred. Images
 * enter and leave through replaceImage(), which lets one node fill several slots, and showState()
 * then picks the visible one.
 */
#include "engine/controls/MenuItem.h"

#include "engine/controls/Menu.h"

namespace engine {
namespace {

/// Behind whatever captions and badges the item is given.
constexpr int imageZOrder = -1;

}  // namespace

MenuItem::MenuItem(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled) {
    setNormalImage(std::move(normal));
    setSelectedImage(std::move(selected));
    setDisabledImage(std::move(disabled));
}

void MenuItem::setNormalImage(Ref<Node> image) {
    // Sized first, so that replaceImage() centres the image in the new size.
    if (image) setContentSize(image->getBounds().size);
    replaceImage(normal_, std::move(image));
}

void MenuItem::setSelectedImage(Ref<Node> image) {
    replaceImage(selected_, std::move(image));
}

void MenuItem::setDisabledImage(Ref<Node> image) {
    replaceImage(disabled_, std::move(image));
}

void MenuItem::setContentSize(Size size) {
    Tappable::setContentSize(size);
    for (Node* image : images()) center(*image);
}

void MenuItem::setColor(Color color) {
    Tappable::setColor(color);
    for (Node* image : images()) image->setColor(color);
}

void MenuItem::setOpacity(uint8_t opacity) {
    Tappable::setOpacity(opacity);
    for (Node* image : images()) image->setOpacity(opacity);
}

void MenuItem::onEnter() {
    // A menu passes touches on to its items, so an item inside one must not take them itself as
    // well.
    setTouchEnabled(!dynamic_cast<Menu*>(findAncestor<Layer>()));
    Tappable::onEnter();
}

void MenuItem::showState() {
    Node* shown = normal_;
    if (disabled_ && !isEnabled()) shown = disabled_;
    // Tested last, so a selected item that is disabled shows its selected image if it has one.
    if (selected_ && (isSelected() || isPressed())) shown = selected_;
    for (Node* image : images()) image->setVisible(image == shown);
}

// One node may serve several states, so it leaves only with its last slot.
void MenuItem::replaceImage(Ref<Node>& slot, Ref<Node> image) {
    // The slot changes first, so the test below tells whether any slot still uses the old node.
    const Ref<Node> old = std::exchange(slot, image);
    if (old && old != normal_ && old != selected_ && old != disabled_) removeChild(old);
    // A node that already fills another slot is a child by now and must not be added twice.
    if (image && image->getParent() != this) {
        image->removeFromParent(Cleanup::no);
        addChild(image, imageZOrder);
        center(*image);
    }
    showState();
}

std::vector<Node*> MenuItem::images() const {
    // A node shared by two slots is listed twice; the callers then just set the same value again.
    std::vector<Node*> images{normal_, selected_, disabled_};
    std::erase(images, nullptr);
    return images;
}

}  // namespace engine
