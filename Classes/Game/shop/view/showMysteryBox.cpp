/*
 * Puts the mystery box that waits in the shop manager on top of a window and then clears it there,
 * so that it is shown once.
 */
#include "Game/rewards/view/Vey_LayerMysteryBox.h"
#include "Game/shop/data/Zan_ShopManager.h"
#include "Game/ui/view/PopUpHost.h"

bool Vey_LayerMysteryBox::anyWaiting() {
    return !Zan_ShopManager::getInstance()->getMysteryBoxArray().empty();
}

void Vey_LayerMysteryBox::showWaitingOn(Node& window) {
    constexpr int tag = 10089, zOrder = 20;
    auto* shop = Zan_ShopManager::getInstance();
    if (shop->getMysteryBoxArray().empty()) return;
    // A box still on the window under the same tag gives way to the new one.
    window.removeChildByTag(tag);
    Node* box =
        window.addChild(make<Vey_LayerMysteryBox>(shop->getMysteryBoxArray(), shop->getMysteryBoxTitle(),
                                                  shop->getMysteryBoxContent()),
                        zOrder, tag);
    tellHostOfPopUp(*box);
    // Cleared last, since the box above is built from this array.
    shop->removeMysteryBoxArray();
}
