// Everything that the common services need of the game's areas, so that they include none of their headers.
// The game defines these functions, in Game/GameHooks.cpp and beside the windows they open.
#pragma once

#include <functional>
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

/// A toast.
void showToast(std::string_view text);
/// The one confirm box, with one button.
void showBox(std::string title, std::string text, std::string ok, std::function<void()> onOk = {});
/// The wait box, which swallows every touch until it times out or another box takes its place.
void showWait(float seconds);
/// Whether the running scene holds the main scene, which the player reaches once logged in.
bool inMainScene();

/// Where the heartbeat takes the player once a lost connection stands again. Each ends every other scene.
/// For a player who had not yet reached the game.
void returnToLoginBackground();
/// Logs in again and reloads everything.
void showReconnectScene();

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
/// WeChat has sent the invitation card that the game handed it.
void onWeChatShared();
/// Called on Java threads.
WeiboApp weiboApp(WeiboService service);

}  // namespace hooks
