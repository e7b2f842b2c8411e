#include "Game/ui/view/EditBoxes.h"

#include "Common/text/Strings.h"
#include "engine/controls/EditBox.h"

void dropSixPerEmSpaces(EditBox& box) {
    box.setOnEnded([&box] { box.setText(stripInputSpaces(box.getText())); });
}
