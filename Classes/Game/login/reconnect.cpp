#include "Game/login/reconnect.h"

#include "Common/GameHooks.h"
#include "Common/audio/Zan_Audio.h"
#include "Game/login/view/Zan_SceneReconnect.h"
#include "engine/scene/Director.h"

void returnToLoginBackground() {
    engine::director().popToRootScene();
    engine::director().replaceScene(hooks::makeLoginBackgroundScene());
    playMusic(Music::login);
}

void showReconnectScene() {
    engine::director().popToRootScene();
    engine::director().replaceScene(Zan_SceneReconnect::scene());
}
