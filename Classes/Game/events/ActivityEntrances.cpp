/*
 * Makes the buttons and windows of the activity hub and of three activities inside it. The three
 * inherit onEntryClicked, which uses the function type given to their constructors to open the hub
 * on their own page. The king treasure's entrance also asks its manager for fresh data whenever it
 * is checked or built.
 */
#include "Game/events/ActivityEntrances.h"

#include "Game/events/data/Zan_KingTreasuresEventManager.h"
#include "Game/events/view/daily/Zan_LayerEventChangeCoin.h"
#include "Game/events/view/daily/Zan_LayerEventRecoveryEnergy.h"
#include "Game/events/view/hub/ActivityEntries.h"
#include "Game/events/view/hub/Vey_ActivatyMainLayer.h"
#include "Game/events/view/treasure/Zan_LayerEventKingTreasure.h"
#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/entries/TownEntries.h"
#include "Game/ui/Tutorial.h"

Ref<Zan_LayerWindow> Vey_CommandActivaty::createEntryDialog() {
    return make<Vey_NodeActivatyEntry>();
}

Ref<Zan_LayerWindow> Vey_CommandActivaty::createFunctionDialog() {
    // The argument is the page that the hub opens on, here the coin exchange.
    return make<Vey_ActivatyMainLayer>(FunctionType::coinExchange);
}

// An activity's page has no close of its own and lies where the command bar is, which the hub hides: on its
// own in the feature slot it would take the bar's touches and lead nowhere.
void Vey_CommandActivaty::onEntryClicked(Node* sender) {
    const int type = getFunctionType();
    if (type == FunctionType::activityHub) return CCFunctionInterface::onEntryClicked(sender);
    // Comes before the level gate, so the tutorial step counts as done even when the gate then
    // refuses the player.
    completeOpenTutorialStep();
    if (passFunctionLevelGate(type)) replaceMainSceneSubLayer(make<Vey_ActivatyMainLayer>(type));
}

Ref<Zan_LayerWindow> Vey_RecoveryEnergyInterface::createEntryDialog() {
    return make<Vey_NodeRecoveryEnergyEntry>();
}

Ref<Zan_LayerWindow> Vey_RecoveryEnergyInterface::createFunctionDialog() {
    return make<Zan_LayerEventRecoveryEnergy>();
}

Ref<Zan_LayerWindow> Vey_ChangeCoinInterface::createEntryDialog() {
    return make<Vey_NodeChangeCoinEntry>();
}

Ref<Zan_LayerWindow> Vey_ChangeCoinInterface::createFunctionDialog() {
    return make<Zan_LayerEventChangeCoin>();
}

bool Vey_DemonTreasureInterface::allowShow() {
    Zan_KingTreasuresEventManager* treasure = Zan_KingTreasuresEventManager::getInstance();
    // The answer comes later, so the comparison below works with the end time already held. At the
    // very second of that time the button is gone.
    treasure->cs_onLoading_Scene();
    return serverTime() < treasure->getEndTime();
}

Ref<Zan_LayerWindow> Vey_DemonTreasureInterface::createEntryDialog() {
    // Asked for here and again when the window is made, so that each is built with a new request
    // for the ranking under way.
    Zan_KingTreasuresEventManager::getInstance()->cs_treaHouse_get_rankInfo();
    return make<Vey_NodeDemonTreasureEntry>();
}

Ref<Zan_LayerWindow> Vey_DemonTreasureInterface::createFunctionDialog() {
    Zan_KingTreasuresEventManager::getInstance()->cs_treaHouse_get_rankInfo();
    return make<Zan_LayerEventKingTreasure>();
}
