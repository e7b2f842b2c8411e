#include "Game/events/Vey_TurnTableInterface.h"

#include "Game/events/data/Vey_TurnTableManager.h"
#include "Game/ui/notYetAvailable.h"
#include "Game/ui/view/Zan_LayerWindow.h"

bool Vey_TurnTableInterface::allowShow() {
    return serverTime() < Vey_TurnTableManager::getInstance()->getEndTime();
}

Ref<Zan_LayerWindow> Vey_TurnTableInterface::createEntryDialog() {
    Vey_TurnTableManager::getInstance()->cs_lucky_roll_get_rankInfo();
    quietly::notYetAvailable("Vey_TurnTableEntry");
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_TurnTableInterface::createFunctionDialog() {
    Vey_TurnTableManager::getInstance()->cs_lucky_roll_get_rankInfo();
    notYetAvailable("Vey_LayerTurnTable");
    return nullptr;
}
