/*
 * Passes typed text to the focused field and tells the host through the hook when the focus
 * changes.
 */
#include "engine/controls/Keyboard.h"

#include "engine/controls/TextField.h"

namespace engine {

void Keyboard::insertText(std::string_view text) {
    // The Ref keeps the field alive even if the insertion releases its last other owner.
    if (const Ref<TextField> field = focus_) field->insert(text);
}

void Keyboard::deleteBackward() {
    if (const Ref<TextField> field = focus_) field->deleteBackward();
}

void Keyboard::setComposition(std::string_view text) {
    if (focus_) focus_->setComposition(text);
}

void Keyboard::close() {
    if (focus_) focus_->endEditing();
}

void Keyboard::setFocus(TextField* field) {
    // Stored first, so the hook already finds the new focus.
    focus_ = field;
    if (!hook_) return;
    if (!field) return hook_({});
    hook_({true, field->getInputMode(), field->isPassword(), field->getWorldBounds()});
}

Keyboard& keyboard() {
    static Keyboard instance;
    return instance;
}

}  // namespace engine
