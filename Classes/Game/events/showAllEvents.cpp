#include "Game/events/data/showAllEvents.h"

#include "Game/player/view/Zan_SceneMain.h"

void showAllEvents(int subLayerType) {
    if (Zan_SceneMain* scene = Zan_SceneMain::running())
        scene->enterLayer(MainScreen::allEvents, subLayerType);
}
