#include "Game/pvp/data/openPartyWindow.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/notYetAvailable.h"
#include "Game/ui/view/Zan_LayerWindow.h"
#include "engine/scene/Director.h"

void openPartyWindow() {
    auto* entrance = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::party);
    if (!entrance) return notYetAvailable("Vey_GroupInterface");
    const Ref<Zan_LayerWindow> window = entrance->createFunctionDialog();
    Scene* scene = engine::runningScene();
    if (window && scene) scene->addChild(window, ZOrder::partyWindow, Tag::partyWindow);
}
