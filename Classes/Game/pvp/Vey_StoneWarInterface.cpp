#include "Game/pvp/Vey_StoneWarInterface.h"

#include "Game/pvp/data/Vey_StoneWarData.h"
#include "Game/pvp/view/PvpBanners.h"
#include "Game/pvp/view/stonewar/Vey_LayerStoneWarMain.h"
#include "Game/ui/Zan_Message.h"

Ref<Zan_LayerWindow> Vey_StoneWarInterface::createEntryDialog() {
    return make<Vey_NodeStoneWarEntry>();
}

Ref<Zan_LayerWindow> Vey_StoneWarInterface::createFunctionDialog() {
    auto window = make<Vey_LayerStoneWarMain>();
    if (!window->setDataSource(this)) return nullptr;
    return window;
}

void Vey_StoneWarInterface::onEntryClicked(Node* /*sender*/) {
    Zan_Message::showWait();
    Vey_StoneWarData::getInstance()->cs_stone_info();
    // After the manager, so that the window finds the new state there.
    listen(&Vey_StoneWarInterface::sc_stone_info);
}

void Vey_StoneWarInterface::sc_stone_info(const StoneInfoReply& /*reply*/) {
    Zan_Message::removeALLMessage();
    stopListening(StoneInfoReply::id);
    const Ref<Zan_LayerWindow> window = createFunctionDialog();
    mainWnd_ = window;
    replaceMainSceneSubLayer(window);
}

// The window that the tip leads to opens without asking.
void Vey_StoneWarInterface::onUnlockTipCreated() {
    Vey_StoneWarData::getInstance()->cs_stone_info();
}

void Vey_StoneWarInterface::onEnterThisFunction(Node* /*sender*/) {
    if (replaceMainSceneLayer(createFunctionDialog())) removeUnusedResource();
}
