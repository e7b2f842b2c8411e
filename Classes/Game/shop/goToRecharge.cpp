/*
 * Leads the player to the recharge page by showing the command bar, opening the shop entry and
 * then turning the shop window to that page.
 */
#include "Game/player/goToRecharge.h"

#include "Game/player/Vey_FunctionManager.h"
#include "Game/player/data/FunctionType.h"
#include "Game/shop/view/Zan_ShopMain.h"
#include "Game/ui/view/MainSceneLayer.h"

void goToRecharge() {
    setCommandBarVisible(true);
    if (auto* shop = Vey_FunctionManager::getInstance()->queryFunctionByType(FunctionType::shop)) {
        shop->onEntryClicked(nullptr);
    }
    // Asked only after the entry was clicked, since the click may change the current window;
    // another kind of window is left alone.
    if (auto* window =
            dynamic_cast<Zan_ShopMain*>(NSGameFunction::CCFunctionInterface::getCurrentFunctionWnd()))
        window->go2Page(Zan_ShopMain::recharge);
}
