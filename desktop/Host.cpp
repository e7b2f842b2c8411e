#include "desktop/Host.h"

#include <fstream>

#include "Common/Deployment.h"
#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "Game/login/LoadingList.h"
#include "Game/login/data/AccountService.h"
#include "Game/player/data/Zan_ServerList.h"
#include "Game/player/view/Zan_SceneMain.h"
#include "SinaWeibo/Zan_WeChatManager.h"
#include "desktop/MixerAudio.h"
#include "desktop/PlainBridge.h"
#include "engine/core/Clock.h"
#include "engine/layout/Layout.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "engine/render/Pictures.h"
#include "engine/scene/Director.h"
#include "engine/scene/NextFrame.h"

namespace desktop {

using engine::director;
using engine::http;

Host::Host(const Options& options, std::unique_ptr<Window> window)
    : window_(std::move(window)),
      wireLog_(options.wireLog),
      late_(options.late),
      lateSeconds_(options.lateSeconds),
      salesRunning_(options.salesRunning),
      goldenEggEnds_(options.goldenEggEnds),
      push_(options.push),
      untilPush_(options.pushAt) {
    PlainBridge::install();
    PlainBridge::reportCity();
    if (window_) {
        window_->setOnHidden([this](bool hidden) { setInBackground(hidden); });
        engine::setAudio(openMixerAudio());
        // A reply or a callback from another thread ends the wait between frames.
        engine::setWakeHook([window = window_.get()] { window->wake(); });
    }
    if (options.server.empty()) {
        // Each sandbox adds to the log, so that a restart keeps what came before it.
        if (!wireLog_.empty()) std::ofstream(wireLog_, std::ios::trunc);
        startSandbox();
    } else {
        deployment().useHost(options.server);
    }
}

Host::~Host() {
    engine::setWakeHook({});
    endGame();
    engine::setAudio(nullptr);
}

// As the process ends on a device: the next game in this one finds nothing of this one's, its pictures
// and glyphs included.
void Host::endGame() {
    http().shutdown();
    director().reset();
    destroyAllSingletons();
    engine::settings().flush();
    engine::releaseKeptObjects();
    // The layouts kept as built hold pictures and glyphs.
    engine::dropLayoutCache();
    engine::forgetPictures();
}

void Host::startSandbox() {
    sandbox_.emplace(sandbox::Options{.dataFolder = engine::files().getWritableFolder() + "sandbox",
                                      .wireLog = wireLog_,
                                      .startTime = static_cast<uint32_t>(engine::now()),
                                      .late = late_,
                                      .lateSeconds = lateSeconds_,
                                      .salesRunning = salesRunning_,
                                      .goldenEggEnds = goldenEggEnds_});
    Deployment& services = deployment();
    services.useHost(sandbox::Sandbox::host);
    services.loginPort = services.downloadPort = services.checkPort = sandbox_->httpPort();
}

void Host::launch() {
    application_.applicationDidFinishLaunching();
}

void Host::restart() {
    const Size surface = director().getSurfaceSize();
    endGame();
    director().setSurfaceSize(surface);
    if (sandbox_) startSandbox();
    launch();
}

void Host::startAs(sandbox::Profile profile) {
    GameApplication::configure();
    director().runScene(make<Scene>());

    SocketClient& client = *SocketClient::getInstance();
    client.setServerIP(sandbox::Sandbox::host);
    client.setServerPort(sandbox_->gamePort());
    client.getHeartBit().cs_account_heart();
    // Invitations and chat name the player's server.
    AccountService::getServerList(
        [](const AccountReply& reply) { Zan_ServerList::getInstance()->initList(reply.fields); });
    deliverReplies();
    releaseManagers();
    requestInitialData();
    // Only now are the managers there to hear what a login pushes.
    sandbox_->logInDirectly(profile, Zan_ServerList::m_nSelectServerid);
    deliverReplies();
    director().replaceScene(Zan_SceneMain::scene());
    runFrame(0);
    // Any sooner, and the connection that is still being made would count as lost.
    client.canAutoConnect(AutoConnect::toGame);
    GameApplication::setGameInitOver(true);
}

// In frames that take no time and are not drawn. Only the sandbox's delay before an answer has to pass.
void Host::deliverReplies() {
    constexpr int frameLimit = 5000;
    constexpr float stepSeconds = 0.01f;
    // A reply that has arrived is not seen before the next frame has taken it in.
    constexpr int quietFramesWanted = 3;
    for (int frame = 0, quiet = 0; frame < frameLimit && quiet < quietFramesWanted; ++frame) {
        director().runFrame(0);
        sandbox_->advance(sandbox_->isBusy() ? stepSeconds : 0);
        if (!settle()) return;
        quiet = isAwaitingReplies() ? 0 : quiet + 1;
    }
}

void Host::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) {
        application_.applicationDidEnterBackground();
    } else {
        application_.applicationWillEnterForeground();
    }
}

void Host::runFrame(float seconds) {
    if (window_) window_->pollEvents();
    director().runFrame(seconds);
    if (sandbox_) sandbox_->advance(seconds);
    // Sent once the player is in the game to hear it.
    if (sandbox_ && !push_.empty() && (untilPush_ -= seconds) <= 0 && sandbox_->push(push_)) push_.clear();
    if (window_ && !inBackground_ && director().drewNewFrame()) window_->present();
}

bool Host::settle() {
    // As a share's file takes real time to write, and a frame here may take none.
    if (Zan_WeChatManager::isAlive()) Zan_WeChatManager::getInstance()->waitForTheFile();
    return !sandbox_ || sandbox_->settle(SocketClient::progress, [] { return http().waitForReplies({}); });
}

float Host::secondsToNextFrame() const {
    // The sandbox answers an HTTP call only as it is advanced.
    if (http().isBusy()) return 0;
    const float game = engine::secondsToNextFrame();
    const std::optional<double> sandbox =
        sandbox_ ? sandbox_->secondsToNextWork(SocketClient::progress()) : std::nullopt;
    const float next = sandbox ? std::min(game, static_cast<float>(*sandbox)) : game;
    return push_.empty() ? next : std::min(next, static_cast<float>(std::max(untilPush_, 0.0)));
}

bool Host::isAwaitingReplies() const {
    // A WeChat card that is still being written is as good as a reply on its way: the share's word follows.
    return (sandbox_ && sandbox_->isBusy()) || http().isBusy() ||
           (SocketClient::isAlive() && SocketClient::getInstance()->hasResponses()) ||
           (Zan_WeChatManager::isAlive() && Zan_WeChatManager::getInstance()->isSharing());
}

}  // namespace desktop
