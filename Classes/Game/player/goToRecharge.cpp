#include "Game/player/goToRecharge.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/ui/notYetAvailable.h"
#include "Game/ui/view/MainSceneLayer.h"

void goToRecharge() {
    setCommandBarVisible(true);
    if (auto* shop = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::shop)) {
        shop->onEntryClicked(nullptr);
    }
    notYetAvailable("Zan_ShopMain");  // If that is now the feature window, it turns to page 3.
}
