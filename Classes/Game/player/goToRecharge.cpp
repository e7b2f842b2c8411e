#include "Game/player/goToRecharge.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/ui/RunningScene.h"
#include "Game/ui/notYetAvailable.h"
#include "engine/scene/Director.h"

void goToRecharge() {
    const Scene* scene = engine::runningScene();
    if (Node* commandBar = scene ? scene->getChildByTag(Tag::commandBar) : nullptr)
        commandBar->setVisible(true);
    if (auto* shop = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::shop)) {
        shop->onEntryClicked(nullptr);
    }
    notYetAvailable("Zan_ShopMain");  // If that is now the feature window, it turns to page 3.
}
