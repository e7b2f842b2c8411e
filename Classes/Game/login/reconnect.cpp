/*
 * Both ways back pop to the root scene first, so no game scene stays stacked under what comes
 * next.
 */
#include "Common/GameApplication.h"
#include "Common/GameHooks.h"
#include "Game/login/view/Zan_SceneReconnect.h"
#include "engine/scene/Director.h"

void hooks::returnToLoginBackground() {
    engine::director().popToRootScene();
    GameApplication::goLogin();
}

void hooks::showReconnectScene() {
    engine::director().popToRootScene();
    engine::director().replaceScene(Zan_SceneReconnect::scene());
}
