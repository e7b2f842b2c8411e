#include "engine/controls/Button.h"

namespace engine {
namespace {

constexpr int backgroundZOrder = -2;
constexpr int titleZOrder = -1;
constexpr float titleMargin = 8;
constexpr Color disabledTint{135, 135, 140};
constexpr Color disabledTitleTint{190, 190, 190};

Color tinted(Color color, Color tint) {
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
    if (background && getContentSize() == Size{}) Tappable::setContentSize(background->getContentSize());
    replacePart(look(state).background, std::move(background), backgroundZOrder);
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
    Node* shown = own ? own : getBackground(ButtonState::normal);
    for (Look& each : looks_) {
        if (each.background) each.background->setVisible(each.background == shown);
    }
    if (!shown) return;
    const bool greyed = state == ButtonState::disabled && !own;
    shown->setColor(greyed ? tinted(getColor(), disabledTint) : getColor());
    shown->setOpacity(getOpacity());
    shown->setContentSize(getContentSize());
    center(*shown);
}

void Button::showTitle(ButtonState state) {
    const Look& normal = look(ButtonState::normal);
    const Look& own = look(state);
    Color color = normal.titleColor.value_or(colors::white);
    if (state == ButtonState::disabled) color = tinted(color, disabledTitleTint);
    title_->setText(own.title.value_or(normal.title.value_or("")));
    title_->setColor(own.titleColor.value_or(color));
    title_->setOpacity(getOpacity());

    const float room = getContentSize().width - 2 * titleMargin;
    const float width = title_->getContentSize().width;
    title_->setScale(room > 0 && width > room ? room / width : 1);
    center(*title_);
    title_->setPosition(title_->getPosition() + titleOffset_);
}

ButtonState Button::currentState() const {
    if (!isEnabled() || greyed_) return ButtonState::disabled;
    if (isPressed()) return ButtonState::highlighted;
    return isSelected() ? ButtonState::selected : ButtonState::normal;
}

}  // namespace engine
