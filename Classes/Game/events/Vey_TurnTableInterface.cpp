/*
 * Vey_TurnTableManager holds the event: its end time decides whether the entrance shows, and both
 * dialogs make it ask for the ranking before they are built.
 */
#include "Game/events/Vey_TurnTableInterface.h"

#include "Game/events/data/Vey_TurnTableManager.h"
#include "Game/events/view/hub/ActivityEntries.h"
#include "Game/events/view/treasure/Vey_LayerTurnTable.h"
#include "Game/ui/view/Zan_LayerWindow.h"

bool Vey_TurnTableInterface::allowShow() {
    // At the end time itself the entrance is already hidden.
    return serverTime() < Vey_TurnTableManager::getInstance()->getEndTime();
}

Ref<Zan_LayerWindow> Vey_TurnTableInterface::createEntryDialog() {
    Vey_TurnTableManager::getInstance()->cs_lucky_roll_get_rankInfo();
    return make<Vey_TurnTableEntry>();
}

Ref<Zan_LayerWindow> Vey_TurnTableInterface::createFunctionDialog() {
    Vey_TurnTableManager::getInstance()->cs_lucky_roll_get_rankInfo();
    return Vey_LayerTurnTable::create();
}
