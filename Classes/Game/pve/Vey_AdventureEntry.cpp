/*
 * A tap that passes the level gate builds the campaign's frame, puts the adventure window into it
 * and makes the frame the main scene's sub-layer.
 */
#include "Game/pve/Vey_AdventureEntry.h"

#include "Game/player/data/Vey_FunctionConfigure.h"
#include "Game/player/view/entries/CommandEntries.h"
#include "Game/pve/view/Zan_LayerMainCampaign.h"
#include "Game/pve/view/adventure/Vey_AdventureWnd.h"

Ref<Zan_LayerWindow> Vey_AdventureEntry::createEntryDialog() {
    return make<Vey_AdventureEntranceWnd>();
}

Ref<Zan_LayerWindow> Vey_AdventureEntry::createFunctionDialog() {
    return make<Vey_AdventureWnd>();
}

void Vey_AdventureEntry::onEntryClicked(Node* /*sender*/) {
    constexpr int adventureCampaign = 14;
    if (!passFunctionLevelGate(getFunctionType(), "训练师. 此功能%d级开放")) return;
    const auto frame = make<Zan_LayerMainCampaign>(adventureCampaign);
    // The frame gets its content before it is shown, so it doesn't appear empty.
    frame->pushFunctionLayer(createFunctionDialog());
    replaceMainSceneSubLayer(frame);
}
