// Hostile account, notice and resource servers.
#include "Common/Deployment.h"
#include "Game/login/data/Account.h"
#include "Game/login/data/VersionManager.h"
#include "Game/login/view/Zan_SceneLoginBackground.h"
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

}  // namespace

/// The input is the body of one service's replies, while a guest tries to log in. Its first byte says which.
void http(Input input) {
    constexpr const char* paths[] = {"/update_info", "/server_list", "/guest", "/baseinfo/", "/notice"};
    if (input.empty()) return;
    const std::string path = paths[static_cast<uint8_t>(input.front() - '0') % std::size(paths)];

    Install install;
    answerWith(install, path, input.substr(1));
    if (path == "/notice") install.journey().sandbox().setOutage("/server_list");
    GameApplication::configure();
    engine::director().runScene(Zan_SceneLoginBackground::scene());
    runStep(install.journey(), desktop::Line("tap onGusetLoginClicked"));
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

}  // namespace fuzz
