/*
 * Plays a splash layout chosen by the channel number and, when its timeline completes, returns to
 * the root scene and starts the login.
 */
#include "Game/login/view/Zan_SceneStart.h"

#include "Common/GameApplication.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/layout/Timelines.h"
#include "engine/scene/Director.h"

namespace {

/// Two channels have a splash of their own.
std::string_view splashOf(int source) {
    constexpr int firstPartner = 73;
    constexpr int secondPartner = 78;
    if (source == firstPartner) return "ccbfiles/gui_start_tavlo.ccbi";
    if (source == secondPartner) return "ccbfiles/gui_start_tavlo2.ccbi";
    return "ccbfiles/gui_start_loading.ccbi";
}

}  // namespace

Zan_SceneStart::Zan_SceneStart() {
    loadLayout(splashOf(Zan_SDKManager::getInstance()->getSrcType()));
    timelines()->setOnComplete([this] {
        // The handler is removed before the scene changes, so that another completion cannot start
        // the login a second time.
        timelines()->setOnComplete({});
        engine::director().popToRootScene();
        GameApplication::goLogin();
    });
}

Ref<Scene> Zan_SceneStart::scene() {
    return sceneWith(make<Zan_SceneStart>());
}
