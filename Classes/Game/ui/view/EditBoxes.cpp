#include "Game/ui/view/EditBoxes.h"

#include "engine/controls/EditBox.h"

void dropSixPerEmSpaces(EditBox& box) {
    box.setOnEnded([&box] {
        constexpr std::string_view space = "\u2006";
        std::string text = box.getText();
        for (size_t at = text.find(space); at != text.npos; at = text.find(space, at))
            text.erase(at, space.size());
        box.setText(std::move(text));
    });
}
