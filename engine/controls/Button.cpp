/*
 * Draws a button from a set of looks, one for each state. The setters store their value and call
 * showState(), which works out the current state and applies background, colour, opacity, size and
 * title again. What a state lacks is taken from the normal look. The grey copy of the normal
 * background is made on demand and kept until that background is replaced.
 */
#include "engine/controls/Button.h"

#include "engine/nodes/NinePatch.h"
#include "engine/render/Pictures.h"

namespace engine {
namespace {

constexpr int backgroundZOrder = -2;
constexpr int titleZOrder = -1;
constexpr float titleMargin = 8;
constexpr Color disabledTint{135, 135, 140};
// A grey picture is dimmed a little less than a darkened one, so that it reads as the grey buttons do.
constexpr Color greyPictureTint{220, 220, 220};
constexpr Color disabledTitleTint{190, 190, 190};

Color tinted(Color color, Color tint) {
    // Multiplies as if 255 were 1 and rounds down: 200 tinted by 135 gives 105.
    const auto scale = [](int a, int b) { return static_cast<uint8_t>(a * b / 255); };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b)};
}

}  // namespace

Button::Button() : title_(make<Label>()) {
    addChild(title_, titleZOrder);
    setTouchEnabled(true);
}

const std::string& Button::getTitle() const {
    return title_->getText();
}

void Button::setTitle(std::string title) {
    // With the titles of all states cleared, each falls back to the normal one set next. Title
    // colours stay.
    for (Look& each : looks_) each.title.reset();
    setTitle(ButtonState::normal, std::move(title));
}

void Button::setTitle(ButtonState state, std::string title) {
    look(state).title = std::move(title);
    showState();
}

void Button::setTitleColor(ButtonState state, Color color) {
    look(state).titleColor = color;
    showState();
}

void Button::setTitleOffset(Point offset) {
    titleOffset_ = offset;
    showState();
}

void Button::setBackground(ButtonState state, Ref<Node> background) {
    // Calls the base version, because the one of this class would run showState() before the new
    // background is stored.
    if (background && getContentSize() == Size{}) Tappable::setContentSize(background->getContentSize());
    replacePart(look(state).background, std::move(background), backgroundZOrder);
    // The grey copy came from the old normal picture; greyLook() makes another when it is needed.
    if (state == ButtonState::normal) replacePart(grey_, nullptr, backgroundZOrder);
    showState();
}

Node* Button::getBackground(ButtonState state) const {
    return looks_[static_cast<size_t>(state)].background;
}

void Button::setContentSize(Size size) {
    Tappable::setContentSize(size);
    showState();
}

void Button::setGreyed(bool greyed) {
    greyed_ = greyed;
    showState();
}

void Button::setColor(Color color) {
    Tappable::setColor(color);
    showState();
}

void Button::setOpacity(uint8_t opacity) {
    Tappable::setOpacity(opacity);
    showState();
}

void Button::showState() {
    showBackground(currentState());
    showTitle(currentState());
}

void Button::showBackground(ButtonState state) {
    Node* own = getBackground(state);
    const bool greyed = state == ButtonState::disabled && !own;
    Node* grey = greyed ? greyLook() : nullptr;
    Node* shown = own ? own : grey ? grey : getBackground(ButtonState::normal);
    for (Look& each : looks_) {
        // Compares nodes rather than states, so a background shared by two states stays visible.
        if (each.background) each.background->setVisible(each.background == shown);
    }
    if (grey_) grey_->setVisible(grey_ == shown);
    if (!shown) return;
    // Starts from the button's own colour each time, so tints do not pile up over repeated calls.
    shown->setColor(greyed ? tinted(getColor(), grey ? greyPictureTint : disabledTint) : getColor());
    shown->setOpacity(getOpacity());
    shown->setContentSize(getContentSize());
    center(*shown);
}

Node* Button::greyLook() {
    if (grey_) return grey_;
    const auto* picture = dynamic_cast<const Sprite*>(getBackground(ButtonState::normal));
    SpriteFrame* frame = picture && picture->getFrame() ? findGreyPicture(*picture->getFrame()) : nullptr;
    if (!frame) return nullptr;
    Ref<Sprite> made;
    // A nine-patch needs a nine-patch with the same insets, or its corners would stretch with the
    // button.
    if (const auto* patch = dynamic_cast<const NinePatch*>(picture)) {
        const auto stretched = make<NinePatch>(frame);
        stretched->setInsets(patch->getInsets());
        made = stretched;
    } else {
        made = make<Sprite>(frame);
    }
    made->setFlippedX(picture->isFlippedX());
    made->setFlippedY(picture->isFlippedY());
    replacePart(grey_, made, backgroundZOrder);
    return grey_;
}

void Button::showTitle(ButtonState state) {
    const Look& normal = look(ButtonState::normal);
    const Look& own = look(state);
    Color color = normal.titleColor.value_or(colors::white);
    // Only the inherited colour is dimmed; one set for the disabled state itself is used as it is.
    if (state == ButtonState::disabled) color = tinted(color, disabledTitleTint);
    title_->setText(own.title.value_or(normal.title.value_or("")));
    title_->setColor(own.titleColor.value_or(color));
    title_->setOpacity(getOpacity());

    const float room = getContentSize().width - 2 * titleMargin;
    const float width = title_->getContentSize().width;
    // A button 120 wide leaves 104 for the title, so a title 130 wide is scaled to 0.8. With no
    // room at all, as before a size is set, the scale stays 1.
    title_->setScale(room > 0 && width > room ? room / width : 1);
    center(*title_, titleOffset_);
}

ButtonState Button::currentState() const {
    // The order is the precedence: disabled or greyed hides a press, and a press hides selection.
    if (!isEnabled() || greyed_) return ButtonState::disabled;
    if (isPressed()) return ButtonState::highlighted;
    return isSelected() ? ButtonState::selected : ButtonState::normal;
}

}  // namespace engine
