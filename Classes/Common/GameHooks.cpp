/*
 * Answers hooks with neutral values: scenes are empty ones, made after notYetAvailable is given
 * the class name, and the other hooks return defaults or do nothing.
 */
#include "Common/GameHooks.h"

#include "Game/ui/notYetAvailable.h"
#include "engine/scene/Layer.h"

namespace hooks {
namespace {

// Callers get an empty scene rather than null, so GameApplication still has one to run or to
// replace the current one with.
Ref<Scene> sceneWithout(std::string_view className) {
    notYetAvailable(className);
    return make<Scene>();
}

}  // namespace

Ref<Scene> makeStartScene() {
    return sceneWithout("Zan_SceneStart");
}

Ref<Scene> makeLoginBackgroundScene() {
    return sceneWithout("Zan_SceneLoginBackground");
}

void showRegistration() {
    notYetAvailable("Zan_SceneRegist");
}

// The library has no player state, server list, event stages, notifications or Weibo manager yet.

PlayerFacts playerFacts() {
    return {};
}

std::optional<int> payPrice(int) {
    return std::nullopt;
}

bool isPushNightMuted() {
    return false;
}

void destroyPlayerState() {}

bool serverListAllowsGuests() {
    return false;
}

void destroyServerList() {}

void saveEventState() {}

void scheduleLocalNotifications() {}

void onWeiboEvent(WeiboEvent) {}

WeiboApp weiboApp(WeiboService) {
    return {};
}

}  // namespace hooks
