// Everything that the common services need of the game's areas, so that they include none of their headers.
#pragma once

#include <optional>
#include <string>

#include "Common/Engine.h"

/// What a channel's SDK is told about the player.
struct PlayerFacts {
    int userId = 0;
    int serverId = 0;
    int level = 0;
    int vipLevel = 0;
    /// Bought and bonus together.
    int gold = 0;
    bool underExamination = false;
    std::string roleName;
    std::string serverName;
    /// Those of a player without a union, unless set.
    int unionId = 0;
    std::string unionName = "无";
};

/// How a store purchase that the server is not told of ended.
enum class StoreOutcome { failed, cancelled };

enum class WeiboEvent { loginSuccess, loginFail, logOutSuccess, shareSuccess, shareFail, shareRepeated };
enum class WeiboService { sina, tencent };

struct WeiboApp {
    std::string key;
    std::string secret;
    std::string url;
    std::string name;
};

namespace hooks {

Ref<Scene> makeStartScene();
Ref<Scene> makeLoginBackgroundScene();
/// The game's own registration, over the running scene.
void showRegistration();

PlayerFacts playerFacts();
/// None when no pay template has the id.
std::optional<int> payPrice(int payId);
/// A purchase ended in the store without a payment.
void onStorePaymentEnded(StoreOutcome outcome);
bool isPushNightMuted();
void destroyPlayerState();

bool serverListAllowsGuests();
void destroyServerList();

void saveEventState();
void scheduleLocalNotifications();

void loadWeiboApps();
void onWeiboEvent(WeiboEvent event);
/// Called on Java threads.
WeiboApp weiboApp(WeiboService service);

}  // namespace hooks
