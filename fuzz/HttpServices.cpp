// Hostile account, notice and resource servers.
#include "Common/Deployment.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Game/login/data/VersionManager.h"
#include "Game/login/view/Zan_SceneLoginBackground.h"
#include "Game/login/view/Zan_SceneRegist.h"
#include "Game/player/data/Account.h"
#include "desktop/PlainBridge.h"
#include "desktop/journey/Steps.h"
#include "engine/platform/Files.h"
#include "engine/scene/Director.h"
#include "fuzz/Fuzz.h"

namespace fuzz {
namespace {

void answerWith(Install& install, std::string path, Input body) {
    install.journey().sandbox().server().route(
        std::move(path), [body = std::string(body)](const auto&) { return sandbox::HttpAnswer{body}; });
}

void play(Install& install, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) runStep(install.journey(), desktop::Line(line));
}

void logInAsGuest(Install& install) {
    play(install, {"tap onGusetLoginClicked"});
}

void registerAccount(Install& install) {
    play(install, {"tap \"注册帐号\"", "tap NewAccount", "type \"robin\\n\"", "tap NewPassword1",
                   "type \"acorn1\\n\"", "tap NewPassword2", "type \"acorn1\\n\"", "tap onCommitClicked"});
}

void changePassword(Install& install) {
    play(install,
         {"tap onClickInputAccount", "tap \"修改密码\"", "tap ChangeOfAccount", "type \"veteran\\n\"",
          "tap ChangeOfPassword1", "type \"sample\\n\"", "tap ChangeOfPassword2", "type \"birch2\\n\"",
          "tap ChangeOfPasswordAffirm", "type \"birch2\\n\"", "tap onChangeAffirmClicked"});
}

/// As from the settings of a guest's game.
void bindGuest(Install& install) {
    logInAsGuest(install);
    install.journey().waitForReplies();
    engine::runningScene()->addChild(make<Zan_SceneRegist>(Zan_SceneRegist::Mode::bindGuest));
    play(install, {"tap Account", "type \"robin\\n\"", "tap Password", "type \"acorn1\\n\"", "tap Password2",
                   "type \"acorn1\\n\"", "tap onCommitClicked"});
}

/// Choosing the server is told to the account server.
void enterGame(Install& install) {
    play(install,
         {"tap onClickInputAccount", "tap ExistAccount", "erase", "type \"veteran\\n\"", "tap ExistPassword",
          "erase", "type \"sample\\n\"", "tap onFilledAccountClick", "tap \"开始游戏\""});
}

struct Service {
    const char* path;
    void (*use)(Install& install);
};

/// In the order of the input's first byte, from '0'.
constexpr Service services[] = {
    {"/update_info", logInAsGuest},        {"/server_list", logInAsGuest}, {"/guest", logInAsGuest},
    {"/baseinfo/", logInAsGuest},          {"/notice", logInAsGuest},      {"/create/*", registerAccount},
    {"/change_password/", changePassword}, {"/bind", bindGuest},           {"/select", enterGame},
};

}  // namespace

/// The input is the body of one service's replies, while the player does what calls it. Its first byte
/// says which.
void http(Input input) {
    if (input.empty()) return;
    const Service& service = services[static_cast<uint8_t>(input.front() - '0') % std::size(services)];

    Install install;
    answerWith(install, service.path, input.substr(1));
    // The notice is asked for only when a login cannot reach the account server.
    if (service.path == std::string_view("/notice")) install.journey().sandbox().setOutage("/baseinfo");
    GameApplication::configure();
    engine::director().runScene(Zan_SceneLoginBackground::scene());
    service.use(install);
    install.journey().waitForReplies();
}

/// The input is both version lists, and every file that they name.
void versions(Input input) {
    Install& install = sharedInstall();
    answerWith(install, "/hostile/*", input);
    for (const char* list : {"Ver.xml", "MiniVer.xml"})
        std::remove((engine::files().getWritableFolder() + list).c_str());

    VersionManager manager(install.journey().sandbox().httpUrl() + "hostile/");
    install.journey().waitForReplies();
    manager.download();
    install.journey().waitForReplies();
}

/// The input is the package's list of its resources, which the updater compares with the sandbox's lists
/// and a previous run's latest version.
void reslist(Input input) {
    Install& install = sharedInstall();
    const std::string folder = engine::files().getWritableFolder();
    engine::replaceFile(folder + "Res.xml", input);
    std::remove((folder + "Ver.xml").c_str());

    VersionManager manager;
    install.journey().waitForReplies();
    manager.download();
    install.journey().waitForReplies();
}

/// The input is the account server's reply to a channel's login, whose path the channel's SDK made and
/// the Java side handed over.
void sdklogin(Input input) {
    Install install;
    answerWith(install, "/sdk", input);
    PlainBridge::installed()->answers["getSrcType"] = 100;
    Zan_SDKManager::distroy();
    GameApplication::configure();
    engine::director().runScene(Zan_SceneLoginBackground::scene());
    install.journey().waitForReplies();
    install.runFrames(2);
    Zan_SDKManager::getInstance()->login("sdk?uid=7&token=T", "U");
    install.journey().waitForReplies();
    install.runFrames(2);
}

}  // namespace fuzz
