#include "Game/login/reconnect.h"

#include "Common/GameApplication.h"
#include "Game/login/view/Zan_SceneReconnect.h"
#include "engine/scene/Director.h"

void returnToLoginBackground() {
    engine::director().popToRootScene();
    GameApplication::goLogin();
}

void showReconnectScene() {
    engine::director().popToRootScene();
    engine::director().replaceScene(Zan_SceneReconnect::scene());
}
