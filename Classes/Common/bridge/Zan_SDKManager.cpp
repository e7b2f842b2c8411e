/*
 * Derives the service addresses from the channel's source type and carries login, logout, payment
 * and reports between the game and the channel's SDK. The addresses are fixed at construction,
 * while the channel's facts are asked of Java at each call. An SDK login goes to the registered
 * delegate; without one, the game's session is torn down and the login scene made first. The
 * stored SDK user id decides whether a login is held.
 */
#include "Common/bridge/Zan_SDKManager.h"

#include <arpa/inet.h>

#include "Common/Deployment.h"
#include "Common/GameApplication.h"
#include "Common/GameHooks.h"
#include "Common/Lookup.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/net/SocketClient.h"
#include "Common/text/Format.h"
#include "engine/scene/Director.h"

using engine::director;

namespace {

// Source types: the numbers of the distribution channels.
constexpr std::array secondSetSources{16, 21, 22, 27, 29, 34};
constexpr std::array thirdSetSources{73, 78};
constexpr std::array guestSources{0, 1, 74};
/// These log out although no SDK ever reported a login.
constexpr std::array sourcesWithoutSdkUser{0, 1, 67, 74};

// How a channel names its money and how many units make one yuan.
struct ChannelCurrency {
    int source;
    std::string_view label;
    int perYuan = 1;
};

// Used for a source that the table below does not list; its own source number is not compared.
constexpr ChannelCurrency yuan{0, "￥"};
constexpr ChannelCurrency channelCurrencies[] = {
    {2, "91豆"}, {18, "91豆"}, {19, "91豆"}, {4, "乐豆", 100}, {11, "PP币"}, {15, "推币", 10},
};

const ChannelCurrency& currencyOf(int source) {
    const ChannelCurrency* own = findBy(channelCurrencies, &ChannelCurrency::source, source);
    return own ? *own : yuan;
}

/// This machine, as a name or an address of the loopback range.
bool isLoopback(const std::string& host) {
    in_addr address{};
    // The top byte in host order decides, so the whole 127 range counts. A name that merely begins
    // with "127." does not parse and falls through to the comparison below.
    if (::inet_pton(AF_INET, host.c_str(), &address) == 1) return (ntohl(address.s_addr) >> 24) == 127;
    return host == "localhost" || host == "[::1]";
}

/// The account digest and the login key travel in these requests: only this machine is reached without TLS,
/// unless the channel set's settings say so.
std::string httpRoot(const std::string& host, uint16_t port, bool plainHttp) {
    return format("%s://%s:%d/", plainHttp || isLoopback(host) ? "http" : "https", host, port);
}

void endServerSession() {
    hooks::destroyServerList();
    SocketClient::destroyInstance();
    GameApplication::setGameInitOver(false);
}

void leaveGameForLogin() {
    const Scene* scene = engine::runningScene();
    if (scene && !hooks::inMainScene()) director().popToRootScene();
    hooks::destroyPlayerState();
    endServerSession();
    const Ref<Scene> login = hooks::makeLoginBackgroundScene();
    // The pointer now only tells whether a scene was running; it is not dereferenced after the
    // pop.
    scene ? director().replaceScene(login) : director().runScene(login);
}

}  // namespace

Zan_SDKManager::Zan_SDKManager() {
    const Deployment& settings = deployment();
    const int serverType = getServerType();
    // Server types start at 1 and the sets at index 0, so the settings need a set for each of the
    // three types.
    const ChannelSet& set = settings.channelSets[serverType - 1];
    loginUrl_ = httpRoot(set.loginHost, settings.loginPort, set.plainHttp);
    resourceUrl_ =
        httpRoot(set.downloadHost, settings.downloadPort, set.plainHttp) + set.downloadFolder + "/";
    updateCheckUrl_ = httpRoot(set.checkHost, settings.checkPort, set.plainHttp);
    // The first two sets share a check service; the third has its own and is type 1 there.
    noticeUrl_ = updateCheckUrl_ + (serverType == 2 ? "notice?type=2" : "notice?type=1");
}

int Zan_SDKManager::getServerType() const {
    const int source = getSrcType();
    if (contains(secondSetSources, source)) return 2;
    // A source in neither list is type 1, and so is the 0 that a failed Java call answers.
    return contains(thirdSetSources, source) ? 3 : 1;
}

std::string Zan_SDKManager::getProjectID() const {
    return OCandCppHelper::getProjectID();
}

bool Zan_SDKManager::isNeedGuest() const {
    // Java is asked only when the source list and the server list do not already allow guests.
    return (contains(guestSources, getSrcType()) && hooks::serverListAllowsGuests()) ||
           ask<bool>("isNeedGuest");
}

void Zan_SDKManager::goRegist() {
    // A failed call also answers 0, so the game's own registration opens then too.
    if (ask<int>("goRegist") == 0) hooks::showRegistration();
}

void Zan_SDKManager::unregistDelegate(SdkLoginDelegate* delegate) {
    // The comparison keeps a window that goes late from removing the delegate that replaced it.
    if (delegate_ == delegate) delegate_ = nullptr;
}

void Zan_SDKManager::login(const std::string& path, const std::string& sdkUserId) {
    // Stored before the delegate is called, so hasLogin() already holds there if the id is not
    // empty.
    sdkUserId_ = sdkUserId;
    if (!delegate_) leaveGameForLogin();
    // Making the login scene may have registered one.
    if (delegate_) delegate_->onLoginWithPath(path, sdkUserId);
}

bool Zan_SDKManager::canLogout() const {
    // Source 67, for example, may log out with no SDK user id, while source 2 needs one.
    return hasLogin() || contains(sourcesWithoutSdkUser, getSrcType());
}

void Zan_SDKManager::logout() {
    if (canLogout()) leaveForLogin();
}

void Zan_SDKManager::leaveForLogin() {
    endServerSession();
    director().popToRootScene();
    GameApplication::goLogin();
    // Cleared last: hasLogin() still answers for the old login while the session ends and the
    // login opens.
    sdkUserId_.clear();
}

void Zan_SDKManager::postUserInfo() {
    const PlayerFacts player = hooks::playerFacts();
    // The order and types of these arguments form the signature that Java must match, so a change
    // here needs the same change there.
    callJava(java::sdkManager, "postUserInfo", player.userId, player.serverId, player.unionId, player.level,
             player.vipLevel, player.gold, player.underExamination ? 1 : 0, player.roleName, player.unionName,
             player.serverName);
}

void Zan_SDKManager::report(std::string_view method) {
    // The facts go first, so that Java has them when the event arrives.
    postUserInfo();
    tell(method);
}

void Zan_SDKManager::setPay(int payId) {
    // An id without a price makes no call.
    if (const auto price = hooks::payPrice(payId)) callJava(java::sdkManager, "setPay", *price, payId);
}

std::string_view Zan_SDKManager::getPayShow() const {
    return currencyOf(getSrcType()).label;
}

std::string Zan_SDKManager::setPrice(double price) const {
    // A price of 6 reads "600.00" for source 4, at 100 units a yuan, and "6.00" for an unlisted
    // source.
    return format("%.2f", price * currencyOf(getSrcType()).perYuan);
}
