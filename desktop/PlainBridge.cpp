#include "desktop/PlainBridge.h"

#include "Common/Engine.h"
#include "Common/GameHooks.h"
#include "Common/Lookup.h"
#include "Common/bridge/JavaBridge.h"
#include "Common/bridge/JniDataExchangeHelp.h"
#include "Common/bridge/NSDataExchange.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/scene/Director.h"

namespace {

constexpr int ownAccountsSource = 1;

/// There is no Weibo to talk to: whatever is asked of it succeeds.
const std::map<std::string, WeiboEvent> weiboOutcomes{
    {"loginSina", WeiboEvent::loginSuccess},   {"login", WeiboEvent::loginSuccess},
    {"logSinaOut", WeiboEvent::logOutSuccess}, {"sendSinaMessage", WeiboEvent::shareSuccess},
    {"sendMessage", WeiboEvent::shareSuccess},
};

std::string describe(const JavaValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return '"' + *text + '"';
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return std::to_string(std::get<int>(value));
}

std::string describe(const JavaCall& call) {
    std::string arguments;
    for (const JavaValue& argument : call.arguments)
        arguments += (arguments.empty() ? "" : ", ") + describe(argument);
    return fmt::format("{}.{}({})", call.target.name, call.method, arguments);
}

}  // namespace

PlainBridge::PlainBridge()
    : answers{
          {"getSrcType", ownAccountsSource},
          {"getChannelID", ownAccountsSource},
          {"isPLayVideo", static_cast<int>(Opening::startScene)},
          {"isShowTitle", true},
          {"isNeedAddLogoutNode", true},
          {"isconnectWIFI", true},
          {"getRam", 4096},
          {"getMacAddress", "02:00:00:00:00:01"},
          {"getDevID", "desktop-0001"},
          {"getVersion", "1.0.0"},
          {"getProjectID", "larkvane"},
          {"getProductName", "Larkvane"},
      } {}

namespace {

std::weak_ptr<PlainBridge> current;

}  // namespace

std::shared_ptr<PlainBridge> PlainBridge::install() {
    auto bridge = std::make_shared<PlainBridge>();
    setJavaBridge(bridge);
    current = bridge;
    return bridge;
}

// As a phone's location service would: the name of a real town, like the towns that the other players
// report, where a made-up one read as the name of a server beside the player's name.
void PlainBridge::reportCity() {
    NSDataExchange::setLocationName("苏州");
}

PlainBridge* PlainBridge::installed() {
    return current.lock().get();
}

// The store's server tells the game's server of the payment, which credits it to the role. Here the
// account server stands in for both ends of that call.
void PlainBridge::buy(int price, int offerId) {
    if (const std::optional<StoreOutcome> outcome = std::exchange(nextPurchase, std::nullopt)) {
        return JniDataExchangeHelp::handOver([outcome = *outcome] { hooks::onStorePaymentEnded(outcome); });
    }
    const std::string url = fmt::format("{}store/paid?role={}&offer={}&price={}",
                                        Zan_SDKManager::getInstance()->getLOGIN_SERVER_URL(),
                                        hooks::playerFacts().userId, offerId, price);
    engine::http().post(url, "", [](const engine::HttpResponse&) {});
}

JavaValue PlainBridge::call(const JavaCall& call) {
    if (const JavaValue* answer = valueAt(answers, call.method)) return *answer;
    calls.push_back(describe(call));
    // Without the arguments: they carry links, the login server's reply and the player's texts.
    logInfo("Java: {}.{}", call.target.name, call.method);
    if (call.method == "setPay" && call.arguments.size() == 2) {
        buy(std::get<int>(call.arguments[0]), std::get<int>(call.arguments[1]));
        return call.fallback;
    }

    if (call.method == "createfile")
        return engine::makeFolders(std::get<std::string>(call.arguments.front()));
    if (call.method == "RequestCityName") reportCity();
    // There is no video to play. The extra hand-over lets the scene behind the video start first.
    if (call.method == "playVideo") {
        engine::post([] { JniDataExchangeHelp::handOver(JniDataExchangeHelp::GotoCreateRole); });
    }
    if (call.method == "goLogout")
        JniDataExchangeHelp::handOver([] { Zan_SDKManager::getInstance()->logout(); });
    if (const WeiboEvent* event = valueAt(weiboOutcomes, call.method))
        JniDataExchangeHelp::handOver([event] { hooks::onWeiboEvent(*event); });
    // Nor a WeChat: the card goes.
    if (call.target.name == java::weChatManager.name && call.method == "sendText")
        JniDataExchangeHelp::handOver([] { hooks::onWeChatShared(); });
    return call.fallback;
}
