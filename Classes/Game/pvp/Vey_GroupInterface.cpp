/*
 * Builds the party's two windows; the tap itself opens neither, it only passes its checks and
 * sends a request.
 */
#include "Game/pvp/Vey_GroupInterface.h"

#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/pvp/data/Zan_GroupData.h"
#include "Game/pvp/view/party/Vey_LayerGroupMain.h"
#include "Game/pvp/view/party/Vey_NodeGroupEntrance.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/Tutorial.h"

Ref<Zan_LayerWindow> Vey_GroupInterface::createEntryDialog() {
    return make<Vey_NodeGroupEntrance>();
}

Ref<Zan_LayerWindow> Vey_GroupInterface::createFunctionDialog() {
    return make<Vey_LayerGroupMain>();
}

void Vey_GroupInterface::onEntryClicked(Node* /*sender*/) {
    completeOpenTutorialStep();
    // With the window already up, neither the level gate nor the request runs. The tutorial step
    // above counts as done even then.
    if (runningSceneHas(Tag::partyWindow) || !passFunctionLevelGate(getFunctionType())) return;
    Zan_GroupData::getInstance()->cs_generalteam_info();
}
