/*
 * Lays out parsed rich text as labels and scrolls them. Each change of text or settings goes
 * through the parser and then resetUi, which sizes the box, finds how far it can scroll and builds
 * the labels anew under one content node. Touch, wheel and coasting all move that node through
 * contentMove, which keeps it within its limits. A locked box is clipped when drawn.
 */
#include "Game/ui/view/RichBox.h"

#include "engine/nodes/Label.h"

namespace {

/// After the controls, and without swallowing, so that the list around a box still scrolls.
constexpr int touchPriority = 1;
constexpr std::string_view coastTimer = "coast";
constexpr float restingSpeed = 2;
constexpr float wheelStep = 48;
/// Leaves room for glyphs that reach past the end of their row.
constexpr float clipWidthFactor = 1.1f;

// The colour holds opacity, red, green and blue from the highest byte down: 0x80FF0000 is red at
// opacity 128. The anchor is the top left corner, which generateUi counts on.
Ref<Label> makeLabel(const sRbText& element) {
    const auto channel = [&](int shift) { return uint8_t(element.argb >> shift); };
    Ref<Label> label = make<Label>(element.content, element.fontSize);
    label->setColor({channel(16), channel(8), channel(0)});
    label->setOpacity(channel(24));
    label->setAnchor({0, 1});
    return label;
}

}  // namespace

RichBox::RichBox() {
    setTouchPriority(touchPriority);
    setSwallowsTouches(false);
    addChild(content_);
}

RichBox* RichBox::showIn(Node& holder, std::string_view text, bool lockHeight) {
    holder.removeAllChildren();
    RichBox* box = holder.addChild(create());
    box->setText(text, holder.getContentSize(), lockHeight);
    // A text higher than the holder hangs out below it: 300 in a holder of 200 gives -100.
    box->setPositionY(holder.getContentSize().height - box->getContentSize().height);
    return box;
}

void RichBox::setText(std::string_view text, Size size, bool lockHeight) {
    RbfContent& settings = getRbContent();
    settings.text = text;
    settings.lockWidth = size.width;
    settings.lockHeight = size.height;
    settings.isLockHeight = lockHeight;
    reparse();
}

void RichBox::initWithString(std::string_view markup) {
    parser_.parseRbf(markup);
    resetUi();
}

void RichBox::reparse() {
    parser_.reParse();
    resetUi();
}

float RichBox::calculateRealWidth() const {
    float widest = 0;
    for (const srbRowElement& row : parser_.getRowElement()) widest = std::max(widest, row.width());
    return widest;
}

// The space after the last row counts too. Three rows of 30 with a space of 10 make 120; locked to
// 80, the box can scroll by 40. Unlocked, the height equals the text's and the scroll range is 0.
void RichBox::resetUi() {
    const RbfContent& settings = getRbContent();
    float textHeight = 0;
    for (const srbRowElement& row : parser_.getRowElement()) textHeight += row.height + settings.rowSpace;
    const float height = settings.isLockHeight ? settings.lockHeight : textHeight;
    setContentSize({settings.lockWidth, height});
    maxOffset_ = std::max(0.f, textHeight - height);
    setTouchEnabled(settings.isLockHeight);

    // Otherwise an old fling would go on moving the new text.
    stopCoasting();
    content_->setPosition({});
    content_->removeAllChildren();
    generateUi();
}

// Works downwards from the box's top edge. The shares divide the free room: a row 200 wide in a
// box of 300 starts at 50 for a share of 0.5. An element lower than its row drops by its own
// share, and its height is cut to whole units.
void RichBox::generateUi() {
    const Size box = getContentSize();
    float top = box.height;
    for (const srbRowElement& row : parser_.getRowElement()) {
        float x = (box.width - row.width()) * engine::leadingShare(row.alignment);
        for (const sRbText& element : row.elements) {
            const float drop =
                (row.height - element.size.height) * engine::leadingShare(element.verticalAlignment);
            content_->addChild(makeLabel(element))->setPosition({x, std::trunc(top - drop)});
            x += element.size.width;
        }
        top -= row.height + getRbContent().rowSpace;
    }
}

// Takes the first finger only, and none where the text fits. Touching a coasting text stops it.
bool RichBox::onTouchBegan(const Touch& touch) {
    if (touch.id != 0 || !scrollsAt(touch.location)) return false;
    stopCoasting();
    return true;
}

void RichBox::onTouchMoved(const Touch& touch) {
    const float movement = touch.location.y - touch.previous.y;
    contentMove(movement);
    // A fling starts at half the speed of the last movement.
    velocity_ = movement / 2;
}

void RichBox::onTouchEnded(const Touch&) {
    timers().everyFrame(coastTimer, [this] { coast(); });
}

// A negative notch moves the text up, towards its end. The wheel is used up even at either end of
// the text.
bool RichBox::onWheel(Point location, float notches) {
    if (!scrollsAt(location)) return false;
    stopCoasting();
    contentMove(-notches * wheelStep);
    return true;
}

void RichBox::stopCoasting() {
    velocity_ = 0;
    timers().cancel(coastTimer);
}

// At the ratio 0.93 a speed of 20 becomes 18.6, then about 17.3, until it falls below the resting
// speed. The ratio must stay below 1, or the timer would not end.
void RichBox::coast() {
    velocity_ *= scrollDecayRatio_;
    contentMove(velocity_);
    if (std::abs(velocity_) < restingSpeed) stopCoasting();
}

void RichBox::contentMove(float amount) {
    content_->setPositionY(std::clamp(getScrollOffset() + amount, 0.f, maxOffset_));
}

void RichBox::visit(engine::Renderer& renderer, const engine::Transform& parent) {
    if (!isVisible() || !getRbContent().isLockHeight) return Layer::visit(renderer, parent);
    const Size box = getContentSize();
    // The clip needs the box's own transform added, while Layer::visit gets the parent's.
    renderer.pushClip((parent * toParentTransform())(Rect{{}, {box.width * clipWidthFactor, box.height}}));
    Layer::visit(renderer, parent);
    renderer.popClip();
}
