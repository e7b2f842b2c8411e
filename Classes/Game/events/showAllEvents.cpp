/*
 * Opens the all-events screen or the activity hub on the main scene.
 */
#include "Game/events/data/showAllEvents.h"

#include "Game/player/CCFunctionInterface.h"
#include "Game/player/Vey_CommandActivaty.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/Zan_SceneMain.h"

void showAllEvents(int subLayerType) {
    if (Zan_SceneMain* scene = Zan_SceneMain::running())
        scene->enterLayer(MainScreen::allEvents, subLayerType);
}

void showActivityHub() {
    // The hub's window is created by its registered function. If the function is not found or
    // gives no window, the current sub-layer stays.
    NSGameFunction::CCFunctionInterface* hub =
        Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::activityHub);
    if (const auto window = hub ? hub->createFunctionDialog() : nullptr)
        NSGameFunction::CCFunctionInterface::replaceMainSceneSubLayer(window);
}
