/*
 * Makes the entry widgets and windows of three event entrances, and lets a tap through only when
 * the level gate passes. Two of them then open their window at once. The Hua Rong entrance first
 * asks the server, and onInfo picks the window once an answer has arrived.
 */
#include "Game/pve/EventEntrances.h"

#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/pve/data/Zan_EventManager.h"
#include "Game/pve/view/bosses/BossBanners.h"
#include "Game/pve/view/bosses/Zan_NodeHuLao.h"
#include "Game/pve/view/bosses/Zan_NodeNanMan.h"
#include "Game/pve/view/huarong/Zan_LayerHuaRong.h"
#include "Game/pve/view/huarong/Zan_NodeHuaRong.h"
#include "Game/ui/Zan_Message.h"

Ref<Zan_LayerWindow> Vey_ResearchInstituteInterface::createEntryDialog() {
    return make<Vey_NodeResearchInstituteEntry>();
}

Ref<Zan_LayerWindow> Vey_ResearchInstituteInterface::createFunctionDialog() {
    return make<Zan_NodeNanMan>();
}

void Vey_ResearchInstituteInterface::onEntryClicked(Node* /*sender*/) {
    if (passFunctionLevelGate(getFunctionType())) openFunctionDialog();
}

Ref<Zan_LayerWindow> Vey_AbssyInterface::createEntryDialog() {
    return make<Vey_NodeAbssyEntry>();
}

Ref<Zan_LayerWindow> Vey_AbssyInterface::createFunctionDialog() {
    return make<Zan_LayerHuaRong>();
}

void Vey_AbssyInterface::onEntryClicked(Node* /*sender*/) {
    if (!passFunctionLevelGate(getFunctionType())) return;
    Zan_EventManager::getInstance()->cs_hron_info();
    onArrival({HronOpenInfo::id, HronClosedInfo::id, HronRunState::id}, [this] { onInfo(); });
    opening_.await(Zan_Message::usualWaitSeconds);
}

// The event's manager has stored what came, however late.
void Vey_AbssyInterface::onInfo() {
    // One answer is enough: whichever of the three messages comes first ends the listening.
    stopListening();
    // end() tells whether the request was still awaited; if not, the late answer opens nothing.
    if (!opening_.end()) return;
    Zan_Message::removeALLMessage();
    // 0 means that no run is under way, so the difficulty is chosen first; at 3, say, the stage
    // screen opens directly.
    if (Zan_EventManager::getInstance()->getEvenlist().huaRong.curDungeonNum == 0) {
        openFunctionDialog();
    } else {
        replaceMainSceneSubLayer(make<Zan_NodeHuaRong>());
    }
}

Ref<Zan_LayerWindow> Vey_LLTowerInterface::createEntryDialog() {
    return make<Vey_NodeLLTowerEntrance>();
}

Ref<Zan_LayerWindow> Vey_LLTowerInterface::createFunctionDialog() {
    return make<Zan_NodeHuLao>();
}

void Vey_LLTowerInterface::onEntryClicked(Node* /*sender*/) {
    if (passFunctionLevelGate(getFunctionType())) openFunctionDialog();
}
