/*
 * Keeps the command bar's selection in step without the buttons knowing each other. A tap on an
 * unlocked button broadcasts its type number as text, and every button on stage compares that with
 * its own, so one lights up as the others go out.
 */
#include "Game/player/view/entries/Vey_NodeCommandEntrance.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/view/NSGameHelperWidgets.h"
#include "engine/controls/MenuItem.h"
#include "engine/core/Notifications.h"

void Vey_NodeCommandEntrance::onEntranceClicked() {
    Vey_FunctionEntranceWnd::onEntranceClicked();
    if (!isLocked()) engine::notify(pageChangeNotification, std::to_string(getType()));
}

void Vey_NodeCommandEntrance::onEnter() {
    Vey_FunctionEntranceWnd::onEnter();
    engine::observe(this, pageChangeNotification, [this](std::string_view page) { onChangeSelect(page); });
}

void Vey_NodeCommandEntrance::onExit() {
    // A button off the stage hears no page changes and keeps its last selected_.
    Vey_FunctionEntranceWnd::onExit();
    engine::stopObserving(this, pageChangeNotification);
}

void Vey_NodeCommandEntrance::onSelect() {
    selected_ = true;
    dirty();
}

void Vey_NodeCommandEntrance::onChangeSelect(std::string_view page) {
    selected_ = !isLocked() && page == std::to_string(getType());
    dirty();
}

void Vey_NodeCommandEntrance::onResetWnd() {
    // The base sets the ordinary icon, so the selected one must come after it.
    Vey_FunctionEntranceWnd::onResetWnd();
    if (selected_ && item()) NSGameHelper::setMenuItemImage4AllState(icon_, item()->selectFile);
}
