/*
 * The loud variant logs through the quiet one, then shows the player a message.
 */
#include "Game/ui/notYetAvailable.h"

#include "Game/ui/Zan_Message.h"

void notYetAvailable(std::string_view className) {
    quietly::notYetAvailable(className);
    Zan_Message::showMessage("该功能暂未开放");
}

void quietly::notYetAvailable(std::string_view className) {
    logInfo("not yet available: {}", className);
}
