/*
 * Opens the homestead's screens and builds its windows, handing most of them this interface
 * together with the data they show. The player's own field and a friend's use the same window
 * class and differ in the stead that is passed by reference. A visit runs in three steps: a wait
 * begins, the request goes out, and the reply ends the wait and replaces the main scene layer.
 */
#include "Common/text/Format.h"
#include "Game/homeland/data/Vey_HomeLandInterface.h"
#include "Game/homeland/data/openHomeHub.h"
#include "Game/homeland/view/HomeLandEntry.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandChooseSeed.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandMain.h"
#include "Game/homeland/view/field/Vey_LayerHomeLandRecord.h"
#include "Game/homeland/view/field/Vey_LayerHomelandPetList.h"
#include "Game/homeland/view/field/Vey_LayerMachineInformation.h"
#include "Game/homeland/view/field/Vey_NodeHomeLandMachine.h"
#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/Zan_Message.h"
#include "Game/ui/view/MainSceneLayer.h"

void Vey_HomeLandInterface::onEntryClicked(Node* /*sender*/) {
    openHomeHub(0);
}

void Vey_HomeLandInterface::onGoldFactoryEntryClicked(Node* /*sender*/) {
    setCommandBarVisible(false);
    if (!isOpened()) return Zan_Message::showMessage(format("%d级开启", configure_.getLimitLevel()));
    goHomeStead();
    cs_homestead_get_info();
}

void Vey_HomeLandInterface::goHomeStead() {
    Vey_FunctionManager::getInstance()->goFunction(FunctionType::homeland);
}

void Vey_HomeLandInterface::goFriendStead(uint32_t roleID) {
    // The wait must begin before the request goes out, because the reply opens the field only if
    // it finds this wait to end.
    visiting_.await(Zan_Message::usualWaitSeconds);
    // The reply handler removes itself when it runs, so each visit has to register it again.
    listen(&Vey_HomeLandInterface::sc_homestead_get_friend_info);
    cs_homestead_get_friend_info(roleID);
}

// The friend's field opens only while the player waits for it: a late reply leaves him where he went.
void Vey_HomeLandInterface::sc_homestead_get_friend_info(const HomeSteadFriendInfoReply& reply) {
    // This comes before the check of the wait, so that a late reply is also unregistered.
    stopListening(HomeSteadFriendInfoReply::id);
    if (!visiting_.end()) return;
    Zan_Message::removeALLMessage();
    // A reply without machines is only logged; the field opens all the same.
    if (reply.machines.empty()) logInfo("debug here");
    // createHomeStead takes a reference that is not const, which the reply cannot give. The member
    // can, and it outlives this call.
    visited_ = reply;
    replaceMainSceneLayer(createHomeStead(visited_));
    setCommandBarVisible(false);
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createEntryDialog() {
    return make<Vey_NodeHomeLandEntry>();
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createFunctionDialog() {
    return createHomeStead(own_);
}

// Null when the configuration has no machine of that number. The first machine is told by its
// number being 1, not by its place in the table.
Ref<Vey_NodeHomeLandMachine> Vey_HomeLandInterface::createMachineByNumber(int number) {
    const Vey_HomeLandMachineCfg* machine = configure_.queryMchineByNumber(number);
    return machine ? createMachineByData(*machine, number == 1) : nullptr;
}

Ref<Vey_NodeHomeLandMachine> Vey_HomeLandInterface::createMachineByData(const Vey_HomeLandMachineCfg& machine,
                                                                        bool isFirst) {
    return make<Vey_NodeHomeLandMachine>(*this, machine, isFirst);
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createHomeStead(Vey_HomeSteadData& stead) {
    return make<Vey_LayerHomeLandMain>(*this, stead);
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::craeteRecordLogDialog(const std::vector<Vey_HomeSteadLog>& logs) {
    // This compares addresses, not contents: only the member logs_ itself selects the window
    // without a list, while an equal copy of it takes the line below.
    if (&logs == &logs_) return make<Vey_LayerHomeLandRecord>(*this);
    return make<Vey_LayerHomeLandRecord>(*this, logs);
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createChooseSeedDialog(int number) {
    return make<Vey_LayerHomeLandChooseSeed>(*this, number);
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createUnlockMachineRemindDialog(int number) {
    return make<Vey_LayerUnLockMachineRemind>(*this, number);
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createMattingRemindDialog() {
    // The count comes from own_, so it is the player's own even while a friend's field is open.
    return make<Vey_LayerMatingRemind>(own_.information.matingTimes);
}

Ref<Zan_LayerWindow> Vey_HomeLandInterface::createMachineInfoByNumber(Vey_HomeSteadData& stead, int number) {
    return make<Vey_LayerMachineInformation>(*this, stead, number);
}
