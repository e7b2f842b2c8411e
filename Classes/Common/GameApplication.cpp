/*
 * Carries the game through launch, background and return. Launching runs configure before the
 * opening scene is chosen, since scenes need the design size, search paths and texts it sets.
 * Entering the background stops the director and notes the time in leftAt_; coming back restarts
 * it and tells the heartbeat how long the app was away. The login state lives in the engine's
 * settings and not in a field, so the static methods can reach it.
 */
#include "Common/GameApplication.h"

#include "Common/GameHooks.h"
#include "Common/audio/SoundDelegate.h"
#include "Common/bridge/JniDataExchangeHelp.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/net/SocketClient.h"
#include "Common/net/SocketHeartBit.h"
#include "Common/text/Zan_TextMgr.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Memory.h"
#include "engine/platform/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

using engine::director;

namespace {

constexpr std::string_view gameInitOverKey = "isGameInitOver";

Ref<Scene> openingScene() {
    // The intro video plays outside the scene, so an empty one is run along with it. A value that
    // matches no case falls through to null, and then no scene is run.
    switch (Zan_SDKManager::getInstance()->isPLayVideo()) {
        case Opening::video: OCandCppHelper::playIntroVideo(); return make<Scene>();
        case Opening::emptyScene: return make<Scene>();
        case Opening::startScene: return hooks::makeStartScene();
        case Opening::loginBackground: return hooks::makeLoginBackgroundScene();
    }
    return nullptr;
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    engine::seedRandom(static_cast<uint32_t>(engine::now()));
    configure();
    hooks::loadWeiboApps();
    if (const Ref<Scene> scene = openingScene()) director().runScene(scene);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    director().stop();
    engine::audio().pause();
    if (isGameInitOver()) hooks::saveEventState();
    JniDataExchangeHelp::EnterBackGroud();
    leftAt_ = engine::now();
    // The system may end a process in the background without a word.
    engine::settings().flush();
}

void GameApplication::applicationWillEnterForeground() {
    director().resume();
    // What the switches forbid was never started, so there is nothing to hold back.
    engine::audio().resume();
    JniDataExchangeHelp::EnterFront();
    // Emptying leftAt_ means that one absence is reported once. isAlive is asked first because
    // getInstance would create a client just to tell it of the absence.
    const auto leftAt = std::exchange(leftAt_, std::nullopt);
    if (leftAt && SocketClient::isAlive()) {
        SocketClient::getInstance()->getHeartBit().onForeground(engine::now() - *leftAt);
    }
}

void GameApplication::configure() {
    engine::giveBackLargeBlocks();
    director().setDesignSize(designSizeFor(director().getSurfaceSize()));
    // Before the first scene shows, rather than in the first fight's frames, which would each stop short.
    engine::renderer().warmUp();
    // The updater downloads into "Res", where a file hides the package's of the same name.
    engine::files().setSearchPaths({"Res/resources-iphonehd", "Res", "resources-iphonehd"});
    engine::Tappable::setClickSoundHook(SoundDelegate::execute);
    // Settings can outlast the process, so both flags are cleared at each start lest an earlier
    // run's value be believed.
    setGameInitOver(false);
    engine::settings().setBool("ischeckedupdate", false);
    Zan_TextMgr::sharedZan_TextMgr()->loadText("zh");
}

// Chooses by width over height: 1536 by 2048 gives 0.75 and the tablet size, 1080 by 1920 gives
// 0.5625 and the tall one, 640 by 960 about 0.67 and the usual one. A height below 1 counts as 1,
// which avoids dividing by zero.
Size GameApplication::designSizeFor(Size surface) {
    constexpr Size tablet{768, 1024};
    constexpr Size tall{640, 1136};
    constexpr Size usual{640, 960};
    const double ratio = static_cast<double>(surface.width) / std::max(surface.height, 1.f);
    if (surface.width > usual.width && ratio >= 0.75 && ratio < 0.76) return tablet;
    return ratio <= 9.0 / 16 ? tall : usual;
}

void GameApplication::goLogin() {
    playMusic(Music::login);
    director().replaceScene(hooks::makeLoginBackgroundScene());
}

bool GameApplication::isGameInitOver() {
    return engine::settings().getBool(gameInitOverKey);
}

void GameApplication::setGameInitOver(bool over) {
    engine::settings().setBool(gameInitOverKey, over);
}
