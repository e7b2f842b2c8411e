#include "Game/login/view/Zan_SceneLoading.h"

#include "Common/GameApplication.h"
#include "Common/audio/Zan_Audio.h"
#include "Common/net/SocketClient.h"
#include "Game/login/LoadingList.h"
#include "Game/player/data/Zan_TeamData.h"
#include "Game/player/view/Zan_LoginNotice.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/MessageBoxes.h"
#include "Game/ui/view/sceneWith.h"
#include "engine/scene/Director.h"

namespace {

constexpr float dataWaitSeconds = 40;

constexpr MessageId roleInfo = 10102;
/// These come in pages, and count once.
constexpr MessageId pagedReplies[] = {10427, 10628};
/// The handbook's reply, 11602, comes three times. 11102 and 12103 come only unasked.
constexpr MessageId plainReplies[] = {10154, 10202, 10303, 10412, 10451, 10460, 10470, 10513,
                                      10519, 10605, 10638, 10702, 10711, 10802, 10902, 11002,
                                      11102, 11602, 12008, 12103, 15202, 15519};

/// The data's wait box, which no other message takes down: a manager that asks for more once its first
/// reply comes puts up a wait box of its own and takes it down with the answer, and the player was left for
/// seconds before a screen that showed nothing while the rest came. It leaves with the scene.
void showDataWait() {
    Zan_Message::removeALLMessage();
    Scene* scene = engine::runningScene();
    if (!scene) return;
    const auto box = make<Zan_MessageBox3>(TouchPriority::message);
    box->setPosition(engine::windowSize().center());
    scene->addChild(box, ZOrder::message);
    box->wait(dataWaitSeconds, {});
}

}  // namespace

Ref<Scene> Zan_SceneLoading::scene() {
    return sceneWith(make<Zan_SceneLoading>());
}

void Zan_SceneLoading::init() {
    releaseManagers();
    timers().every("tick", tickSeconds, [this] { tick(); });
    SocketClient::getInstance()->getCanAutoConnect() < AutoConnect::toGame ? initData() : initConnect();
}

void Zan_SceneLoading::initConnect() {
    Zan_Message::showWait();
    login_.cs_version(
        {.updateBox = {.title = "系统提示", .text = "客户端版本需要更新后才可以继续游戏！", .ok = "更新"},
         .onResult = [this](const AccountLoginResult& reply) { sc_account_login(reply); }});
}

void Zan_SceneLoading::sc_account_login(const AccountLoginResult& reply) {
    if (reply.result != AccountLoginResult::accepted)
        return Zan_Message::showResult(reconnectLoginFailures, reply.result);
    if (reply.hasRole != 1) return logInfo("reconnect errcode:{}", reply.hasRole);
    initData();
}

void Zan_SceneLoading::initData() {
    countReplies();
    requestInitialData();
    showDataWait();
}

void Zan_SceneLoading::countReplies() {
    for (const MessageId id : plainReplies) onArrival({id}, [this] { ++replies_; });
    for (const MessageId id : pagedReplies) {
        onArrival({id}, [this, id] {
            ++replies_;
            stopListening(id);
        });
    }
    onArrival({roleInfo}, [this] {
        requestAfterRoleInfo();
        ++replies_;
    });
    listen<SpecialFightPowerUpdate>([this](const SpecialFightPowerUpdate& power) {
        Zan_TeamData::getInstance()->setSprecialFightPower(power.value);
        ++replies_;
    });
}

void Zan_SceneLoading::tick() {
    if (replies_ < repliesNeeded) return;
    Zan_Message::removeALLMessage();
    GameApplication::setGameInitOver(true);
    SocketClient::getInstance()->canAutoConnect(AutoConnect::toGame);
    timers().cancelAll();
    engine::director().replaceScene(Zan_LoginNotice::scene());
    playMusic(Music::main);
}
