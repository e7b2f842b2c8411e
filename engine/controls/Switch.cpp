/*
 * Keeps the child nodes of an on/off control in step with a single flag. Changes to the flag, the
 * size or an image all end in showState, which sets sizes, opacity, visibility and positions
 * afresh. A tap takes the same path through onActivated and setOn, so the tap handler already
 * finds the new side shown.
 */
#include "engine/controls/Switch.h"

namespace engine {
namespace {

enum ZOrder { maskZOrder, trackZOrder, labelZOrder, thumbZOrder };

constexpr uint8_t disabledOpacity = 120;

}  // namespace

Switch::Switch() : onLabel_(make<Label>()), offLabel_(make<Label>()) {
    addChild(onLabel_, labelZOrder);
    addChild(offLabel_, labelZOrder);
    setZoomsOnPress(false);
    setTouchEnabled(true);
    showState();
}

void Switch::setOn(bool on) {
    on_ = on;
    showState();
}

void Switch::setMaskImage(Ref<Node> image) {
    replaceTrack(mask_, std::move(image), maskZOrder);
}

void Switch::setOnImage(Ref<Node> image) {
    replaceTrack(onTrack_, std::move(image), trackZOrder);
}

void Switch::setOffImage(Ref<Node> image) {
    replaceTrack(offTrack_, std::move(image), trackZOrder);
}

void Switch::setThumbImage(Ref<Node> image) {
    replacePart(thumb_, std::move(image), thumbZOrder);
    showState();
}

void Switch::setContentSize(Size size) {
    Tappable::setContentSize(size);
    showState();
}

void Switch::replaceTrack(Ref<Node>& slot, Ref<Node> image, int zOrder) {
    // The base version is called because the override would run a layout before the new image is
    // in its slot.
    if (image && getContentSize() == Size{}) Tappable::setContentSize(image->getContentSize());
    replacePart(slot, std::move(image), zOrder);
    showState();
}

void Switch::showState() {
    const Size size = getContentSize();
    for (Node* track : {mask_.get(), onTrack_.get(), offTrack_.get()}) {
        if (track) track->setContentSize(size);
    }
    for (const Ref<Node>& part : getChildren()) {
        part->setOpacity(isEnabled() ? 255 : disabledOpacity);
        center(*part);
    }
    if (onTrack_) onTrack_->setVisible(on_);
    if (offTrack_) offTrack_->setVisible(!on_);
    onLabel_->setVisible(on_);
    offLabel_->setVisible(!on_);

    // The thumb has a square at one end, and the caption the rest.
    const float thumbRoom = size.height;
    // Must follow center(), which sets x as well. At 100 by 40 the thumb sits at x 80 when on and
    // 20 when off, with the captions at 30 and 70.
    if (thumb_) thumb_->setPositionX(on_ ? size.width - thumbRoom / 2 : thumbRoom / 2);
    onLabel_->setPositionX((size.width - thumbRoom) / 2);
    offLabel_->setPositionX((size.width + thumbRoom) / 2);
}

}  // namespace engine
