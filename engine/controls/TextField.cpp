/*
 * Edits a string with what the keyboard hands over while the field holds its focus. Typed text
 * passes from insert through append to setText, and changes to the text, composition or colours
 * end in showText, which rebuilds the label. Editing is not stored as a flag: isEditing compares
 * the keyboard's focus with this field, so the focus has to change before a redraw.
 */
#include "engine/controls/TextField.h"

#include <utf8.h>

#include <limits>

namespace engine {
namespace {

constexpr std::string_view passwordMark = "•";
constexpr std::string_view caret = "|";

/// Hears every touch before anything else does, and claims none.
class TouchWatcher : public Layer {
public:
    explicit TouchWatcher(std::function<void(Point)> onTouch) : onTouch_(std::move(onTouch)) {
        setTouchPriority(std::numeric_limits<int>::min());
        Node::setContentSize({});
    }

    bool onTouchBegan(const Touch& touch) override {
        onTouch_(touch.location);
        return false;
    }

private:
    std::function<void(Point)> onTouch_;
};

// Gives one element per code point, so size() does not count bytes. Invalid bytes are replaced
// first because utf8to32 throws on them.
std::u32string decoded(std::string_view text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

bool accepts(InputMode mode, char32_t character) {
    const bool digit = character >= U'0' && character <= U'9';
    if (mode == InputMode::number) return digit;
    if (mode == InputMode::decimal) return digit || character == U'.';
    return character >= U' ';
}

/// Takes a copy, since a callback may replace itself.
void call(TextField::Callback callback) {
    if (callback) callback();
}

}  // namespace

TextField::TextField() : label_(make<Label>()) {
    setIgnoresAnchor(false);
    setAnchor({0.5f, 0.5f});
    Node::setContentSize({});
    label_->setAnchor({});
    addChild(label_);
    outsideTouches_ = addChild(make<TouchWatcher>([this](Point world) {
        if (!isHitBy(world)) endEditing();
    }));
}

TextField::~TextField() {
    if (isEditing()) keyboard().setFocus(nullptr);
}

void TextField::setText(std::string text) {
    text_ = std::move(text);
    composition_.clear();
    showText();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    showText();
}

void TextField::setPlaceholderColor(Color color) {
    placeholderColor_ = color;
    showText();
}

void TextField::setFontSize(float size) {
    label_->setFontSize(size);
    placeLabel();
}

void TextField::setColor(Color color) {
    Layer::setColor(color);
    showText();
}

void TextField::setPassword(bool password) {
    password_ = password;
    showText();
}

void TextField::setContentSize(Size size) {
    Layer::setContentSize(size);
    placeLabel();
}

void TextField::beginEditing() {
    if (isEditing()) return;
    // Holds the field through the calls below, since a callback may release the last other
    // reference.
    const Ref<TextField> self = this;
    keyboard().close();
    keyboard().setFocus(this);
    outsideTouches_->setTouchEnabled(true);
    showText();
    call(onBegan_);
}

void TextField::endEditing() {
    if (!isEditing()) return;
    const Ref<TextField> self = this;
    loseFocus();
    call(onEnded_);
}

// Without the ended callback: the owner is on its way out too.
void TextField::onExit() {
    if (isEditing()) loseFocus();
    Layer::onExit();
}

void TextField::placeLabel() {
    label_->setDimensions(getContentSize());
}

void TextField::loseFocus() {
    // With the focus gone first, the redraw in setComposition leaves out the caret. An unfinished
    // composition is dropped, not added to the text.
    keyboard().setFocus(nullptr);
    outsideTouches_->setTouchEnabled(false);
    setComposition({});
}

// Text after the first line break is dropped: "ab\ncd" appends "ab" and then counts as return.
void TextField::insert(std::string_view typed) {
    setComposition({});
    const size_t lineEnd = typed.find('\n');
    append(typed.substr(0, lineEnd));
    // The changed callback inside append may have ended editing; then no return is reported.
    if (lineEnd == std::string_view::npos || !isEditing()) return;
    if (insertFilter_ && !insertFilter_("\n")) return;
    endEditing();
    call(onReturn_);
}

void TextField::append(std::string_view typed) {
    std::u32string characters = decoded(typed);
    std::erase_if(characters, [this](char32_t character) { return !accepts(inputMode_, character); });
    if (maxLength_ > 0) {
        // setText can leave more than the limit: 8 characters against 5 give -3, which unclamped
        // would become a huge size_t. With "abc" stored, "defg" is cut to "de".
        const int room = std::max(0, maxLength_ - static_cast<int>(decoded(text_).size()));
        characters = characters.substr(0, static_cast<size_t>(room));
    }
    const std::string accepted = utf8::utf32to8(characters);
    // The filter judges the piece as a whole, after mode and length have trimmed it.
    if (accepted.empty() || (insertFilter_ && !insertFilter_(accepted))) return;
    setText(text_ + accepted);
    call(onChanged_);
}

void TextField::deleteBackward() {
    // While an input method composes, the key is its own.
    if (text_.empty() || !composition_.empty()) return;
    // Decoded so that a character of several bytes goes whole.
    std::u32string characters = decoded(text_);
    characters.pop_back();
    setText(utf8::utf32to8(characters));
    call(onChanged_);
}

void TextField::setComposition(std::string_view text) {
    composition_ = text;
    showText();
}

void TextField::showText() {
    std::string shown = text_ + composition_;
    if (password_) {
        const size_t length = decoded(shown).size();
        shown.clear();
        for (size_t i = 0; i < length; ++i) shown += passwordMark;
    }
    // Tested before the caret is added, so an empty field keeps the placeholder's colour while it
    // is edited.
    label_->setColor(shown.empty() ? placeholderColor_ : getColor());
    if (shown.empty()) {
        shown = isEditing() ? std::string(caret) + placeholder_ : placeholder_;
    } else if (isEditing()) {
        shown += caret;
    }
    label_->setText(shown);
    placeLabel();
}

}  // namespace engine
