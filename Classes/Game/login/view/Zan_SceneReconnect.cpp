/*
 * Shows the loading picture and then hands the reconnect to a Zan_SceneLoading child, which logs
 * in and fetches the data.
 */
#include "Game/login/view/Zan_SceneReconnect.h"

#include "Game/login/view/Zan_SceneLoading.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"

Ref<Scene> Zan_SceneReconnect::scene() {
    return sceneWith(make<Zan_SceneReconnect>());
}

void Zan_SceneReconnect::init() {
    addChild(engine::readLayout("ccbfiles/gui_main_loading.ccbi").root);
    // Put off until the timers run, because Zan_SceneLoading places its data wait box in the
    // running scene, which this one is not yet during init.
    timers().once("reconnect", 0, [this] { toReconnect(); });
}

void Zan_SceneReconnect::toReconnect() {
    // The connection may have been lost in a sped-up battle.
    engine::director().setTimeScale(1);
    addChild(make<Zan_SceneLoading>());
}
