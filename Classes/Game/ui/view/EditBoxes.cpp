/*
 * Installs hooks that tidy an edit box's text when editing ends and bound a text field's text at
 * each insertion.
 */
#include "Game/ui/view/EditBoxes.h"

#include "Common/text/Strings.h"
#include "Game/ui/Zan_Message.h"
#include "engine/controls/EditBox.h"

void dropSixPerEmSpaces(EditBox& box) {
    box.setOnEnded([&box] { box.setText(stripInputSpaces(box.getText())); });
}

void limitBytes(engine::TextField& field, size_t bytes, std::string toast) {
    field.setInsertFilter([&field, bytes, toast = std::move(toast)](std::string_view inserted) {
        if (inserted.find('\n') != std::string_view::npos) return true;
        const std::string typed = field.getText() + std::string(inserted);
        if (typed.size() <= bytes) return true;
        // With a limit of 10 bytes, 9 typed and a 3-byte character inserted, the cut leaves the 9.
        field.setText(std::string(cutToBytes(typed, bytes)));
        Zan_Message::showMessage(toast);
        return false;
    });
}
