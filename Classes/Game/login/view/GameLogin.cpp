/*
 * Runs one login on the game server as a chain of two requests: the version check goes out first,
 * and only an accepted reply sends the account login. The caller's Steps are kept for the whole
 * chain and are told how it goes. Each request has its listener set before it is sent and dropped
 * when its reply arrives.
 */
#include "Game/login/view/GameLogin.h"

#include "Common/GameHooks.h"
#include "Common/audio/Zan_Audio.h"
#include "Common/bridge/OCandCppHelper.h"
#include "Common/bridge/Zan_SDKManager.h"
#include "Common/net/SocketClient.h"
#include "Common/xml/Zan_XmlNode.h"
#include "Game/player/data/Zan_ServerList.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Director.h"

namespace {

/// A source type that stands for many channels, each with an id of its own.
constexpr int sharedSource = 100;

// Clears the flag before the login background is made, so that the update check counts as not yet
// done when that scene starts.
void goUpdate() {
    engine::settings().setBool("ischeckedupdate", false);
    engine::director().popToRootScene();
    engine::director().replaceScene(hooks::makeLoginBackgroundScene());
    playMusic(Music::main);
}

}  // namespace

void GameLogin::cs_version(Steps steps) {
    steps_ = std::move(steps);
    steps_.updateBox.onOk = goUpdate;
    // A new attempt first drops what an unfinished one still listens for, so a reply is not
    // handled twice.
    stopListening();
    listen(&GameLogin::sc_version);
    send(VersionCheck{OCandCppHelper::getVervion()});
}

void GameLogin::sc_version(const VersionCheckResult& reply) {
    stopListening(VersionCheckResult::id);
    if (reply.result == VersionCheckResult::Result::mustUpdate) Zan_Message::showConfirm(steps_.updateBox);
    if (reply.result != VersionCheckResult::Result::accepted) return;
    if (steps_.onVersionAccepted) steps_.onVersionAccepted();
    cs_account_login();
}

void GameLogin::cs_account_login() {
    const Zan_ServerList& list = *Zan_ServerList::getInstance();
    const Zan_SDKManager& sdk = *Zan_SDKManager::getInstance();
    // A source of 100 is replaced by the channel's own id below, while 54, say, is sent as 54.
    const int source = sdk.getSrcType();
    listen(&GameLogin::sc_account_login);
    send(AccountLogin{.accountId = parseValue<uint32_t>(list.getAccountId()),
                      .validTime = static_cast<uint32_t>(list.getValidTime()),
                      .accountName = list.getAccount().name,
                      .ticket = list.getLoginTicket(),
                      .macAddress = SocketClient::getMacAddress(),
                      .serverId = Zan_ServerList::m_nSelectServerid,
                      .deviceId = OCandCppHelper::getUniString(),
                      .source = static_cast<uint16_t>(source == sharedSource ? sdk.getChannelID() : source)});
}

void GameLogin::sc_account_login(const Partial<AccountLoginResult>& reply) {
    stopListening(AccountLoginResult::id);
    // Called without a check, so a caller must set onResult, unlike onVersionAccepted.
    steps_.onResult(reply);
}
