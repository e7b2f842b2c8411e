#include "Game/pvp/data/openPartyWindow.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/scene/Director.h"

void openPartyWindow() {
    auto* entrance = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::party);
    // The entrances are made with the main scene; before then there is nothing to lay the window over. Two
    // taps before the first answer ask twice, and the second answer finds the window already open.
    if (!entrance || runningSceneHas(Tag::partyWindow)) return;
    const Ref<Zan_LayerWindow> window = entrance->createFunctionDialog();
    Scene* scene = engine::runningScene();
    if (window && scene) scene->addChild(window, ZOrder::partyWindow, Tag::partyWindow);
}
