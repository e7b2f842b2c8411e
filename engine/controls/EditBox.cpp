/*
 * Keeps a text field's label in a clipping area with a margin on either side, over an optional
 * background. Editing starts when a tap ends, and placeLabel() then shifts the label to choose
 * which part of a long text shows.
 */
#include "engine/controls/EditBox.h"

#include "engine/controls/ScrollView.h"

namespace engine {
namespace {

constexpr float textMargin = 12;
constexpr int backgroundZOrder = -1;

}  // namespace

EditBox::EditBox() : textArea_(make<Node>()) {
    // The Ref keeps the label alive while it has no parent.
    const Ref<Label> label = getLabel();
    label->removeFromParent();
    label->setAnchor({0, 0.5f});
    textArea_->addChild(label);
    textArea_->setClipsChildren(true);
    addChild(textArea_);
    setTouchEnabled(true);
}

void EditBox::setBackground(Ref<Node> background) {
    if (background_) removeChild(background_);
    background_ = std::move(background);
    if (!background_) return;
    background_->setAnchor({});
    background_->setContentSize(getContentSize());
    addChild(background_, backgroundZOrder);
}

void EditBox::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) endEditing();
}

void EditBox::setContentSize(Size size) {
    if (background_) background_->setContentSize(size);
    textArea_->setPosition({textMargin, 0});
    textArea_->setContentSize({std::max(0.f, size.width - 2 * textMargin), size.height});
    TextField::setContentSize(size);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return enabled_ && isHitBy(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    // Decided only at the end of the touch, so that dragging a scroll view by the box does not
    // start editing.
    if (enabled_ && isHitBy(touch.location) && !ScrollView::isDrag(*this, touch)) beginEditing();
}

// A text too long for the box shows its end while it is being typed, and its start otherwise.
void EditBox::placeLabel() {
    const Size area = textArea_->getContentSize();
    const float overflow = std::max(0.f, getLabel()->getContentSize().width - area.width);
    // While editing, a label 220 wide in an area of 176 moves 44 to the left.
    getLabel()->setPosition({isEditing() && !getText().empty() ? -overflow : 0, area.height / 2});
}

}  // namespace engine
