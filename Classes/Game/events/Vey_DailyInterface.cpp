/*
 * Makes the daily sign-in's button and its window, a new one on each call, and keeps no reference
 * to either.
 */
#include "Game/events/Vey_DailyInterface.h"

#include "Game/events/view/EventEntries.h"
#include "Game/events/view/signIn/Vey_DailyRewardMainLayer.h"
#include "Game/ui/view/Zan_LayerWindow.h"

Ref<Zan_LayerWindow> Vey_DailyInterface::createEntryDialog() {
    return make<Vey_DailyEntry>();
}

Ref<Zan_LayerWindow> Vey_DailyInterface::createFunctionDialog() {
    return make<Vey_DailyRewardMainLayer>();
}
