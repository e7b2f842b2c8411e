#include "Common/text/Format.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/openHomeHub.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/view/entries/TownEntries.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/notYetAvailable.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/scene/Director.h"

namespace {

void hideCommandBar() {
    Scene* scene = engine::runningScene();
    if (Node* bar = scene ? scene->getChildByTag(Tag::commandBar) : nullptr) bar->setVisible(false);
}

}  // namespace

void Vey_HomeLandInterface::onEntryClicked(Node* /*sender*/) {
    openHomeHub(0);
}

void Vey_HomeLandInterface::onGoldFactoryEntryClicked(Node* /*sender*/) {
    hideCommandBar();
    if (!isOpened()) return Zan_Message::showMessage(format("%d级开启", configure_.getLimitLevel()));
    goHomeStead();
    cs_homestead_get_info();
}

void Vey_HomeLandInterface::goHomeStead() {
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::homeland);
}

void Vey_HomeLandInterface::goFriendStead(uint32_t roleID) {
    hideCommandBar();
    Zan_Message::showWait();
    listen(&Vey_HomeLandInterface::sc_homestead_get_friend_info);
    cs_homestead_get_friend_info(roleID);
}

void Vey_HomeLandInterface::sc_homestead_get_friend_info(const HomeSteadFriendInfoReply& reply) {
    Zan_Message::removeALLMessage();
    stopListening(HomeSteadFriendInfoReply::id);
    if (reply.machines.empty()) logInfo("debug here");
    visited_ = reply;
    replaceMainSceneLayer(createHomeStead(visited_));
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createEntryDialog() {
    return make<Vey_NodeHomeLandEntry>();
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createFunctionDialog() {
    return createHomeStead(own_);
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createMachineByNumber(int number) {
    const Vey_HomeLandMachineCfg* machine = configure_.queryMchineByNumber(number);
    return machine ? createMachineByData(*machine, number == 1) : nullptr;
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createMachineByData(const Vey_HomeLandMachineCfg&,
                                                                bool /*isFirst*/) {
    notYetAvailable("Vey_NodeHomeLandMachine");
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createHomeStead(Vey_HomeSteadData&) {
    notYetAvailable("Vey_LayerHomeLandMain");
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::craeteRecordLogDialog(const std::vector<Vey_HomeSteadLog>&) {
    notYetAvailable("Vey_LayerHomeLandRecord");
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createChooseSeedDialog(int /*number*/) {
    notYetAvailable("Vey_LayerHomeLandChooseSeed");
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createUnlockMachineRemindDialog(int /*number*/) {
    notYetAvailable("Vey_LayerUnLockMachineRemind");
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createMattingRemindDialog() {
    notYetAvailable("Vey_LayerMatingRemind");
    return nullptr;
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createMachineInfoByNumber(Vey_HomeSteadData&, int /*number*/) {
    notYetAvailable("Vey_LayerMachineInformation");
    return nullptr;
}
