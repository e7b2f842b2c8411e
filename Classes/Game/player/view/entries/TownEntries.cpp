/*
 * Lights the activity button's mark once, as the button is built.
 */
#include "Game/player/view/entries/TownEntries.h"

Vey_NodeActivatyEntry::Vey_NodeActivatyEntry() : Vey_FunctionEntranceWnd(FunctionType::activityHub) {
    redrawIfDirty();
    // This has to follow the redraw: showNews would hide the mark again, as hasNews stays false
    // here.
    mark_->setVisible(true);
}
