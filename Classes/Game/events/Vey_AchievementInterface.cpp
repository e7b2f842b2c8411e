/*
 * Makes a new button or window for the achievements on each call.
 */
#include "Game/events/Vey_AchievementInterface.h"

#include "Game/events/Vey_TaskSystemInterface.h"
#include "Game/events/view/EventEntries.h"
#include "Game/events/view/tasks/Vey_LayerAchievementWnd.h"
#include "Game/player/Vey_FunctionManager.h"

Ref<Zan_LayerWindow> Vey_AchievementInterface::createEntryDialog() {
    return make<Vey_AchievementEntry>();
}

Ref<Zan_LayerWindow> Vey_AchievementInterface::createFunctionDialog() {
    // The window's states live in that entrance, so without it there is nothing to show.
    if (!findEntrance<Vey_TaskSystemInterface>()) return nullptr;
    return make<Vey_LayerAchievementWnd>();
}
